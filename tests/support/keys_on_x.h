#pragma once
// A user's clicks and keys given by xdotool while the program goes on taking
// its events, under the X server of runUnderX (on_x.h), and the message
// boxes they bring noted as they come: a box shown between a click and the
// keys typed after it would be in front when the keys arrive, and would
// take them.
#include <sys/wait.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/on_x.h"

namespace korvel::testing::onx {

// Every message box the program shows, noted at its showing however soon
// it goes; one still up when the keys have all been typed is closed, or the
// test would wait on it for ever (the case fails on the note).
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
// xdotool ended well. A box the keys brought up is closed once they are all
// typed.
inline bool typedWhileRunning(const std::vector<std::string>& args)
{
    const std::string xdotool = cleanup_test::findInPath("xdotool");
    if (xdotool.empty()) return false;
    const pid_t pid = cleanup_test::spawn(xdotool, args, {}, {});
    int status = 0;
    bool ended = false;
    QTimer reap;
    QObject::connect(&reap, &QTimer::timeout, [&] {
        if (!ended) ended = waitpid(pid, &status, WNOHANG) == pid;
        // Inside the box's own loop, when a box came.
        if (ended)
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    reap.start(10);
    const bool done = waitUntil([&] { return ended && !QApplication::activeModalWidget(); });
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    return done && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        xcb_change_keyboard_mapping(c, 1, xcb_keycode_t(k), uint8_t(per), mapped.data());
        xcb_flush(c);
        // The program and the window manager take the new map in.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return true;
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
