#include "cleanup/test_hooks.h"

#include "platform/dialogs.h"
#include "platform/system.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace cleanup {

namespace {

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

const char* buttonsName(plat::Buttons b) {
    switch (b) {
    case plat::Buttons::OK: return "OK";
    case plat::Buttons::OKCancel: return "OKCancel";
    case plat::Buttons::YesNo: return "YesNo";
    case plat::Buttons::YesNoCancel: return "YesNoCancel";
    }
    return "";
}

const char* iconName(plat::Icon i) {
    switch (i) {
    case plat::Icon::None: return "None";
    case plat::Icon::Information: return "Information";
    case plat::Icon::Question: return "Question";
    case plat::Icon::Warning: return "Warning";
    case plat::Icon::Critical: return "Critical";
    }
    return "";
}

}  // namespace

void installTestHooks() {
    if (const char* s = env("KORVEL_DIALOG_SCRIPT"); s && std::string(s) == "ok") {
        plat::dialogScript().start();
        plat::dialogScript().answers.push_back(plat::Answer::OK);
    }
}

std::string clipboardText() {
    std::string text;
    if (const char* f = env("KORVEL_TEST_CLIPBOARD_FILE")) {
        std::ifstream in(f, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        text = plat::clipboardText();
    }
    // Clipboard text ends at its first NUL.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    return text;
}

void emptyClipboard() {
    if (const char* f = env("KORVEL_TEST_CLIPBOARD_FILE")) {
        std::ofstream(f, std::ios::binary | std::ios::trunc);
        return;
    }
    plat::clearClipboard();
}

void writeDialogLog() {
    const char* f = env("KORVEL_DIALOG_LOG");
    if (!f) return;
    std::ofstream out(f, std::ios::binary | std::ios::app);
    for (const plat::ShownBox& b : plat::dialogScript().shown)
        out << b.title << '\t' << b.text << '\t' << buttonsName(b.buttons) << '\t' << iconName(b.icon) << '\n';
    plat::dialogScript().shown.clear();
}

}  // namespace cleanup
