/*
 * Wires shared window behaviour through handlers registered under event names of the form
 * NAME_EVENT, and classifies incoming events by splitting those same names. Focus redirects come
 * from a fixed table matched against the form's name, so one install call suits any window.
 */
#include "present/window_chrome.h"

#include <algorithm>

#include "platform/commit.h"
#include "platform/form_window.h"

namespace present {

namespace {

// Display-only boxes, by the window that holds them.
struct FocusRedirect {
    const char* form;
    const char* control;
};
const FocusRedirect kFocusRedirects[] = {
    {"MAINFORM", "EDIT3"},  {"MAINFORM", "EDIT4"},  {"MAINFORM", "EDIT5"},  {"MAINFORM", "EDIT9"},
    {"MAINFORM", "EDIT14"}, {"MAINFORM", "EDIT10"}, {"MAINFORM", "EDIT15"}, {"FORM2", "EDIT21"},
    {"FORM2", "EDIT23"},    {"FORM3", "EDIT45"},    {"FORM6", "EDIT41"},    {"FORM6", "EDIT42"},
    {"FORM7", "EDIT44"},    {"FORM7", "EDIT47"},    {"FORM7", "EDIT49"},    {"FORM8", "EDIT53"},
    {"FORM8", "EDIT54"},    {"FORM8", "EDIT55"},
};

}  // namespace

void SETID(platform::FormWindow& form, bool closeBoxOn) { form.setCloseBoxEnabled(closeBoxOn); }

void leaveOnlyByOwnButtons(platform::FormWindow& form)
{
    form.leaveOnlyByOwnButtons();
    form.on(form.formName() + "_QUERYCLOSE", [](platform::Event& e) { e.cancel = true; });
}

void redirectFocusToWindow(platform::FormWindow& form, const std::string& controlName)
{
    // The handler keeps this bare pointer, so the form must still exist whenever it runs.
    platform::FormWindow* f = &form;
    form.on(controlName + "_SETFOCUS", [f] { f->takeFocus(); });
}

bool isCommand(platform::FormWindow& form, const std::string& event)
{
    // Cutting at the last underscore keeps names that contain one: "MY_LIST_CHANGE" gives
    // "MY_LIST" and "CHANGE".
    const std::size_t cut = event.rfind('_');
    if (cut == std::string::npos) return false;
    const std::string subject = event.substr(0, cut);
    // The view is taken over `event` itself; a view of the string that event.substr returns would
    // dangle.
    const std::string_view kind = std::string_view(event).substr(cut + 1);
    if (kind == "ON") return true;
    return kind == "CHANGE" && form.hasControl(subject) && form.control(subject).kind() == platform::Kind::Combo;
}

std::string enteredBox(platform::FormWindow& form, const platform::Event& e,
                       const std::function<bool(std::string_view)>& isEnterBox)
{
    constexpr std::string_view kChange = "_CHANGE";
    if (!e.name.ends_with(kChange)) return {};
    std::string box = e.name.substr(0, e.name.size() - kChange.size());
    // The control is looked up only after hasControl confirms it, and its text must split as a
    // commit.
    if (!isEnterBox(box) || !form.hasControl(box) || !platform::splitCommit(form.control(box).text())) return {};
    return box;
}

std::string enteredBox(platform::FormWindow& form, const platform::Event& e, std::span<const char* const> boxes)
{
    return enteredBox(form, e, [&](std::string_view box) {
        // Comparing with a string_view matches the characters, not the pointers.
        return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
    });
}

void installFocusRedirects(platform::FormWindow& form)
{
    for (const FocusRedirect& r : kFocusRedirects)
        if (form.formName() == r.form && form.hasControl(r.control)) redirectFocusToWindow(form, r.control);
}

void unloadWindow(QPointer<platform::FormWindow>& w)
{
    // A QPointer turns null once its object is destroyed, so a repeated call does nothing.
    if (!w) return;
    w->unload();
    // Deletion waits for the event loop, so the pointer is cleared by hand to make the window
    // count as gone at once.
    w->deleteLater();
    w = nullptr;
}

}  // namespace present
