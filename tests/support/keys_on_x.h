#pragma once
// A user's clicks and keys given by xdotool while the program goes on taking
// its events, under the X server of runUnderX (on_x.h), and the message
// boxes they bring noted as they come: a box shown between a click and the
// keys typed after it would be in front when the keys arrive, and would
// take them.
#include <sys/wait.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/on_x.h"

namespace korvel::testing::onx {

// Every message box the program shows, noted at its showing however soon
// it goes. Answering is the case's: its BoxesAnswered, or its expectation
// that none comes.
class BoxesShown : public QObject {
public:
    BoxesShown() { qApp->installEventFilter(this); }
    ~BoxesShown() override { qApp->removeEventFilter(this); }
    const std::vector<std::string>& texts() const { return texts_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(o)) texts_.push_back(box->text().toStdString());
        return false;
    }

private:
    std::vector<std::string> texts_;
};

// xdotool's clicks and keys given while the program goes on taking its
// events, as a user's hands go on while the program works; true when
// xdotool ended well and the program has read all it sent (eventsRead),
// whatever is up then. A box the keys bring up, at the last key or before,
// is the case's to answer. A window manager holds a click on a window until
// it has raised and focused it, while keys go straight on to the focus, so
// under one the keys after a click are typed once it has handed the click
// on, whatever the program is doing with it.
inline bool typedWhileRunning(const std::vector<std::string>& args)
{
    const std::string xdotool = cleanup_test::findInPath("xdotool");
    if (xdotool.empty()) return false;
    const UnansweredBoxes lastResort;
    // xdotool's runs: under a window manager, each ends at a click (the
    // command and its button).
    std::vector<std::vector<std::string>> runs(1);
    for (std::size_t i = 0; i < args.size(); ++i) {
        runs.back().push_back(args[i]);
        if (args[i] == "click" && i + 1 < args.size() && underWindowManager()) {
            runs.back().push_back(args[++i]);
            if (i + 1 < args.size()) runs.emplace_back();
        }
    }
    for (const std::vector<std::string>& run : runs) {
        const pid_t pid = cleanup_test::spawn(xdotool, run, {}, {});
        int status = 0;
        if (!waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !managerDone()) return false;
    }
    return eventsRead();
}

// `text` as the keys that type it, one by one, for xdotool's `key`: its
// `type` would take every word after it as more text, and types a line's
// end as no Enter the program knows.
inline std::vector<std::string> keysFor(const std::string& text)
{
    std::vector<std::string> keys;
    for (const char ch : text)
        keys.push_back(ch == '\n' ? "Return" : ch == '.' ? "period" : ch == ',' ? "comma" : std::string(1, ch));
    return keys;
}

// The keyboard given a key of its own for `keysym` (é, say), as a keyboard
// that has it: xdotool then types it without changing the map for the key,
// which a window manager takes a moment to follow, and keys typed in that
// moment would be lost. False when no key is free for it.
inline bool keyboardHas(xcb_keysym_t keysym)
{
    xcb_connection_t* c = x11::programConnection();
    if (!c) return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_keycode_t first = setup->min_keycode, last = setup->max_keycode;
    const x11::Reply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, uint8_t(last - first + 1)), nullptr),
        &std::free);
    if (!map) return false;
    const int per = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int n = xcb_get_keyboard_mapping_keysyms_length(map.get());
    if (std::find(syms, syms + n, keysym) != syms + n) return true;
    for (int k = last; k >= first; --k) {
        const xcb_keysym_t* row = syms + (k - first) * per;
        if (std::any_of(row, row + per, [](xcb_keysym_t s) { return s != 0; })) continue;
        std::vector<xcb_keysym_t> mapped(std::size_t(per), 0);
        mapped[0] = keysym;
        if (per > 1) mapped[1] = keysym;
        x11::Notes* notes = x11::notes();
        if (!notes) return false;
        const int before = notes->keyboardNotices();
        xcb_change_keyboard_mapping(c, 1, xcb_keycode_t(k), uint8_t(per), mapped.data());
        xcb_flush(c);
        // The program takes the new map from the server's notice of it, and
        // the window manager from its own, which came to it before anything
        // eventsRead asks it.
        return waitUntil([&] { return notes->keyboardNotices() > before; }) && eventsRead();
    }
    return false;
}

// What xdotool does for a click on `w`: at its centre, where the server
// shows it.
inline std::vector<std::string> clickOn(const QWidget& w)
{
    const QPoint at = w.mapToGlobal(w.rect().center());
    return {"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"};
}

}  // namespace korvel::testing::onx
