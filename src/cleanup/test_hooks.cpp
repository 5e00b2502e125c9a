#include "cleanup/test_hooks.h"

#include "platform/dialogs.h"
#include "platform/system.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace cleanup {

namespace {

const char* env(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

const char* buttonsName(platform::Buttons b)
{
    switch (b) {
    case platform::Buttons::OK: return "OK";
    case platform::Buttons::OKCancel: return "OKCancel";
    case platform::Buttons::YesNo: return "YesNo";
    case platform::Buttons::YesNoCancel: return "YesNoCancel";
    }
    return "";
}

const char* iconName(platform::Icon i)
{
    switch (i) {
    case platform::Icon::None: return "None";
    case platform::Icon::Information: return "Information";
    case platform::Icon::Question: return "Question";
    case platform::Icon::Warning: return "Warning";
    case platform::Icon::Critical: return "Critical";
    }
    return "";
}

}  // namespace

void installTestHooks()
{
    if (const char* s = env("KORVEL_DIALOG_SCRIPT"); s && std::string(s) == "ok") {
        platform::dialogScript().start();
        platform::dialogScript().answers.push_back(platform::Answer::OK);
    }
}

std::string clipboardText()
{
    std::string text;
    if (const char* f = env("KORVEL_TEST_CLIPBOARD_FILE")) {
        std::ifstream in(f, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        text = platform::clipboardText();
    }
    // Clipboard text ends at its first NUL.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    return text;
}

void emptyClipboard()
{
    if (const char* f = env("KORVEL_TEST_CLIPBOARD_FILE")) {
        std::ofstream(f, std::ios::binary | std::ios::trunc);
        return;
    }
    platform::clearClipboard();
}

void writeDialogLog()
{
    const char* f = env("KORVEL_DIALOG_LOG");
    if (!f) return;
    std::ofstream out(f, std::ios::binary | std::ios::app);
    for (const platform::ShownBox& b : platform::dialogScript().shown)
        out << b.title << '\t' << b.text << '\t' << buttonsName(b.buttons) << '\t' << iconName(b.icon) << '\n';
    platform::dialogScript().shown.clear();
}

}  // namespace cleanup
