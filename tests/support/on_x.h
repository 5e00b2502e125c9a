#pragma once
// Which window a point shows and which window a click reaches are the X
// server's to say. A test program runs such cases again in a process of its
// own under an Xvfb of its own, with no window manager (no one there keeps a
// window above another) or with one that does (openbox). Elsewhere those
// cases skip.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cleanup/run_program.h"
#include "support/wait.h"

namespace korvel::testing::onx {

inline constexpr const char* kUnderX = "KORVEL_TEST_ON_X";
inline constexpr const char* kManaged = "managed";

// True in the process that runs under the test's own X server.
inline bool underX() { return !qEnvironmentVariableIsEmpty(kUnderX); }
// ... and a window manager runs there.
inline bool underWindowManager() { return qEnvironmentVariable(kUnderX) == QLatin1String(kManaged); }

enum class Manager { None, Openbox };

namespace x11 {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

inline xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

inline xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// A client message of `type` about `window` sent to `to`, for the clients
// that listen there with `mask` (none: for the client that made `to`).
inline void sendMessage(xcb_connection_t* c, xcb_window_t to, xcb_window_t window, xcb_atom_t type, uint32_t mask,
                        std::initializer_list<uint32_t> data = {})
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = type;
    std::copy(data.begin(), data.end(), ev.data.data32);
    xcb_send_event(c, 0, to, mask, reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

// The window manager has taken `w`: it says so in the window's WM_STATE.
inline bool managed(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    const Reply<xcb_get_property_reply_t> state(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, wmState, 0, 1), nullptr), &std::free);
    return state && xcb_get_property_value_length(state.get()) > 0;
}

inline bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The child of the root window that holds `w`: `w` itself without a window
// manager, its frame under one.
inline xcb_window_t underRoot(xcb_connection_t* c, xcb_window_t w)
{
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
        if (!tree) return XCB_WINDOW_NONE;
        if (tree->parent == tree->root) return w;
        w = tree->parent;
    }
}

}  // namespace x11

// A window manager on the display, from its start to its end. Ready once it
// has taken a window of the harness's and its key bindings stand as they
// will for the whole run; else it says why not.
class WindowManager {
public:
    explicit WindowManager(const std::string& display) : display_(display)
    {
        const std::string openbox = cleanup_test::findInPath("openbox");
        if (openbox.empty()) {
            why_ = "no openbox installed";
            return;
        }
        c_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(c_) != 0) {
            why_ = "no connection to the X server " + display;
            return;
        }
        ready_ = takesAWindow(openbox) && keysStand();
        if (!ready_) why_ += "\n" + state();
    }
    ~WindowManager()
    {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            cleanup_test::waitFor(pid_, kLastResortMs);
        }
        if (pidfd_ >= 0) close(pidfd_);
        if (output_) std::fclose(output_);
        if (c_) xcb_disconnect(c_);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool ready() const { return ready_; }
    // What it was waiting for when it stopped, what it said and how it ended.
    const std::string& why() const { return why_; }

private:
    // A window of the harness's, mapped before openbox starts, which finds
    // it among the windows it takes at its start: a window mapped while it
    // starts is redirected to it, and the request is read into its queue
    // before its loop waits for the next event, so it takes the window only
    // when something else comes. Taken and shown: it says so in the
    // window's WM_STATE and maps the window and its frame. The harness's
    // connection is there from before the start, so the server never resets
    // under it.
    bool takesAWindow(const std::string& openbox)
    {
        // The frames' maps, on the root, and what comes to the window.
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, x11::rootOf(c_), XCB_CW_EVENT_MASK, &rootEvents);
        probe_ = makeWindow(10, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                    XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE);
        xcb_map_window(c_, probe_);
        // Mapped once the server has answered a request sent after it.
        const x11::Reply<xcb_get_input_focus_reply_t> mapped(
            xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr), &std::free);
        // Its own configuration as installed, whatever the user's is; what
        // it says kept for a start that fails.
        std::vector<std::string> args{"--sm-disable", "--debug"};
        if (access("/etc/xdg/openbox/rc.xml", R_OK) == 0)
            args.insert(args.end(), {"--config-file", "/etc/xdg/openbox/rc.xml"});
        output_ = std::tmpfile();
        pid_ = cleanup_test::spawn(openbox, args, {}, {{"DISPLAY", display_}}, -1, output_ ? fileno(output_) : -1);
        pidfd_ = int(syscall(SYS_pidfd_open, pid_, 0));
        return awaitEvent("openbox to take and show a window", [&](const xcb_generic_event_t&) {
            return x11::managed(c_, probe_) && x11::underRoot(c_, probe_) != probe_ && x11::viewable(c_, probe_);
        });
    }
    // The server's first key from its XTEST keyboard (xdotool's) tells every
    // client the keyboard changed, and openbox then ungrabs every key and
    // grabs each binding again: a case's Alt+F4 given meanwhile meets no
    // grab. So the first such key is the harness's, one nothing binds, to
    // its own window, and openbox has done with the notice once it answers
    // a question asked after the key reached the window. Without xdotool no
    // case gives such a key.
    bool keysStand()
    {
        const std::string xdotool = cleanup_test::findInPath("xdotool");
        if (xdotool.empty()) return true;
        // Answering, it has done with its start, which sets the focus too.
        if (!answers("openbox's answer once it has started")) return false;
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, probe_, XCB_CURRENT_TIME);
        const x11::Reply<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr), &std::free);
        if (!focus || focus->focus != probe_) {
            why_ = "the harness's window did not take the focus";
            return false;
        }
        const pid_t key = cleanup_test::spawn(xdotool, {"key", "Shift_L"}, {}, {{"DISPLAY", display_}});
        const bool reached = awaitEvent("the first key on the harness's window", [&](const xcb_generic_event_t& e) {
            return (e.response_type & 0x7f) == XCB_KEY_RELEASE &&
                   reinterpret_cast<const xcb_key_release_event_t&>(e).event == probe_;
        });
        if (cleanup_test::waitFor(key, kLastResortMs) != 0) {
            why_ = "xdotool did not give the first key";
            return false;
        }
        if (!reached || !answers("openbox's answer after the first key")) return false;
        xcb_destroy_window(c_, probe_);
        xcb_flush(c_);
        probe_ = XCB_WINDOW_NONE;
        return true;
    }
    // Openbox asked for the frame sizes of a window it does not manage: it
    // writes them on the window once it has done with everything that came
    // to it before.
    bool answers(const char* what)
    {
        const xcb_window_t asked = makeWindow(1, XCB_EVENT_MASK_PROPERTY_CHANGE);
        const xcb_atom_t extents = x11::atom(c_, "_NET_FRAME_EXTENTS");
        x11::sendMessage(c_, x11::rootOf(c_), asked, x11::atom(c_, "_NET_REQUEST_FRAME_EXTENTS"),
                         XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        const bool answered = awaitEvent(what, [&](const xcb_generic_event_t& e) {
            if ((e.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
            const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(e);
            return p.window == asked && p.atom == extents;
        });
        xcb_destroy_window(c_, asked);
        xcb_flush(c_);
        return answered;
    }

    xcb_window_t makeWindow(uint16_t side, uint32_t events)
    {
        const xcb_window_t w = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, x11::rootOf(c_), 0, 0, side, side, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        return w;
    }

    // Takes the harness's events until `wanted` takes one; false, noting
    // `what`, when openbox ends first, the connection breaks, or far beyond
    // what a loaded machine takes.
    template <class Wanted>
    bool awaitEvent(const char* what, Wanted wanted)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLastResortMs);
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const bool found = e->response_type != 0 && wanted(*e);
                std::free(e);
                if (found) return true;
            }
            const char* stop = nullptr;
            if (xcb_connection_has_error(c_) != 0) stop = "the connection to the X server broke";
            else if (ended()) stop = "openbox ended";
            else if (std::chrono::steady_clock::now() >= end) stop = "nothing came";
            if (stop) {
                why_ = std::string(stop) + " while the harness waited for " + what;
                return false;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // Without a descriptor for the process, its end is looked for
            // between the server's events.
            pollfd fds[2] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {pidfd_, POLLIN, 0}};
            poll(fds, pidfd_ >= 0 ? 2 : 1, pidfd_ >= 0 ? int(left.count()) : std::min(int(left.count()), 100));
        }
    }
    bool ended()
    {
        if (exited_) return true;
        if (waitpid(pid_, &status_, WNOHANG) != pid_) return false;
        return exited_ = true;
    }
    // How openbox stands, and the end of what it said.
    std::string state()
    {
        std::string s = "openbox ";
        if (!ended()) s += "still runs";
        else if (WIFEXITED(status_)) s += "exited with status " + std::to_string(WEXITSTATUS(status_));
        else if (WIFSIGNALED(status_)) s += "was ended by signal " + std::to_string(WTERMSIG(status_));
        if (probe_ != XCB_WINDOW_NONE && xcb_connection_has_error(c_) == 0)
            s += x11::managed(c_, probe_)    ? "; it manages the harness's window"
                 : x11::viewable(c_, probe_) ? "; the harness's window is mapped, not managed"
                                             : "; the harness's window is not mapped";
        if (output_) {
            std::string said;
            std::rewind(output_);
            char buf[4096];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, output_)) > 0;) said.append(buf, n);
            constexpr std::size_t kTail = 6000;
            if (said.size() > kTail) said = "…" + said.substr(said.size() - kTail);
            s += "; it said:\n" + said;
        }
        return s;
    }

    std::string display_;
    xcb_connection_t* c_ = nullptr;
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int status_ = 0;
    bool exited_ = false;
    std::FILE* output_ = nullptr;
    xcb_window_t probe_ = XCB_WINDOW_NONE;
    bool ready_ = false;
    std::string why_;
};

// Runs this program's cases matching `filter` under an X server of their own,
// with the window manager named; they pass or fail this case. `tools`: the
// programs the cases run themselves.
inline void runUnderX(const std::string& filter, Manager manager = Manager::None,
                      std::initializer_list<const char*> tools = {})
{
    if (cleanup_test::findInPath("Xvfb").empty()) GTEST_SKIP() << "no Xvfb installed";
    for (const char* tool : tools)
        if (cleanup_test::findInPath(tool).empty()) GTEST_SKIP() << "no " << tool << " installed";
    // The setup installs openbox with the rest; a machine without it still
    // runs the cases without a window manager.
    if (manager == Manager::Openbox && cleanup_test::findInPath("openbox").empty())
        GTEST_SKIP() << "no openbox installed";
    cleanup_test::XServer server("1280x1024x24");
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    std::unique_ptr<WindowManager> wm;
    if (manager == Manager::Openbox) {
        wm = std::make_unique<WindowManager>(server.display());
        ASSERT_TRUE(wm->ready()) << "openbox is not ready: " << wm->why();
    }
    // Under the sanitizers, what the X libraries keep until the process ends
    // is no finding of ours: the same windows are checked for leaks offscreen.
    const std::string asan = qEnvironmentVariable("ASAN_OPTIONS").toStdString();
    const pid_t pid = cleanup_test::spawn("/proc/self/exe", {"--gtest_filter=" + filter}, {},
                                          {{"QT_QPA_PLATFORM", "xcb"},
                                           {"DISPLAY", server.display()},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"ASAN_OPTIONS", asan + (asan.empty() ? "" : ":") + "detect_leaks=0"},
                                           {kUnderX, wm ? kManaged : "1"}});
    // Each case's waits have their own last resort; this one only ends a run
    // that hangs.
    EXPECT_EQ(cleanup_test::waitFor(pid, 10 * kLastResortMs), 0) << "see the cases " << filter << " above";
}

// Lets the X server and the program catch up until `done` holds.
using korvel::testing::waitUntil;

inline bool exposed(QWidget* x) { return x && x->windowHandle() && x->windowHandle()->isExposed(); }

// The program's window that the X server shows at `p` on the screen.
inline QWindow* shownAt(QPoint p) { return QGuiApplication::topLevelAt(p); }

// A click at `target` (on the screen) received by `under`; nothing else
// comes after it.
inline void clickAt(QWindow* under, QPoint target)
{
    ASSERT_NE(under, nullptr);
    const QPointF at = under->mapFromGlobal(QPointF(target));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, QPointF(target), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, QPointF(target), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(under, &press);
    QCoreApplication::sendEvent(under, &release);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// ---- the X server's own word, asked in the process under it

namespace x11 {

inline xcb_connection_t* programConnection()
{
    auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

}  // namespace x11

// The place of `w` in the X server's stacking of the screen's windows, 0 at
// the bottom; -1 while the server shows nothing of it.
inline int stackPlace(QWindow* w)
{
    xcb_connection_t* c = x11::programConnection();
    if (!c || !w || !w->handle()) return -1;
    const auto id = static_cast<xcb_window_t>(w->winId());
    if (!x11::viewable(c, id)) return -1;
    const xcb_window_t top = x11::underRoot(c, id);
    const x11::Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, x11::rootOf(c)), nullptr),
                                                  &std::free);
    if (!tree) return -1;
    // Bottom to top, as the server keeps them.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < n; ++i)
        if (children[i] == top) return i;
    return -1;
}

// The program's window that the X server stacks above all its others it
// shows; a tooltip, which waits for nothing, does not count.
inline QWindow* frontMost()
{
    QWindow* front = nullptr;
    int place = -1;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || w->type() == Qt::ToolTip) continue;
        if (const int p = stackPlace(w); p > place) {
            place = p;
            front = w;
        }
    }
    return front;
}

inline std::string nameOf(QWindow* w) { return w ? w->title().toStdString() + " (" + w->objectName().toStdString() + ")" : "nothing"; }

// The window manager keeps `w` above the windows not kept so (its own
// record of the window's state).
inline bool keptAbove(QWindow* w)
{
    xcb_connection_t* c = x11::programConnection();
    if (!c || !w || !w->handle()) return false;
    const x11::Reply<xcb_get_property_reply_t> state(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(w->winId()),
                                                x11::atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
                               nullptr),
        &std::free);
    if (!state) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
    const int n = xcb_get_property_value_length(state.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + n, x11::atom(c, "_NET_WM_STATE_ABOVE")) != atoms + n;
}

// ---- what the program has read of what the X server sent it

namespace x11 {

// What the harness asks the X server to tell the program, taken off the
// program's own connection where Qt reads its events, in the order the
// server sent them: a mark the harness sends itself, the window manager's
// answer to a question, a notice that the keyboard's map changed. They come
// on a window of the harness's own that nothing shows, so Qt never sees them.
class Notes final : public QAbstractNativeEventFilter {
public:
    explicit Notes(xcb_connection_t* c)
        : c_(c), mark_(atom(c, "KORVEL_TEST_READ_TO_HERE")), extents_(atom(c, "_NET_FRAME_EXTENTS"))
    {
        window_ = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, rootOf(c), -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        // The keyboard extension's events, which tell Qt of a new map.
        const char* xkb = "XKEYBOARD";
        const Reply<xcb_query_extension_reply_t> ext(
            xcb_query_extension_reply(c, xcb_query_extension(c, uint16_t(std::strlen(xkb)), xkb), nullptr),
            &std::free);
        if (ext && ext->present) xkbEvent_ = ext->first_event;
        xcb_flush(c);
        qApp->installNativeEventFilter(this);
    }
    xcb_connection_t* connection() const { return c_; }

    // A mark sent now through the server to the program; its number.
    uint32_t sendMark()
    {
        // To the window's own client, the program, whoever else listens.
        sendMessage(c_, window_, window_, mark_, XCB_EVENT_MASK_NO_EVENT, {++marksSent_});
        return marksSent_;
    }
    uint32_t marksRead() const { return marksRead_; }

    // The window manager asked for the frame sizes of the harness's window,
    // which it answers by writing them on the window, each question in its
    // turn; the question's number, 0 without a window manager.
    uint32_t askManager()
    {
        const xcb_window_t root = rootOf(c_);
        const xcb_atom_t check = atom(c_, "_NET_SUPPORTING_WM_CHECK");
        const Reply<xcb_get_property_reply_t> wm(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr),
            &std::free);
        if (!wm || xcb_get_property_value_length(wm.get()) == 0) return 0;
        sendMessage(c_, root, window_, atom(c_, "_NET_REQUEST_FRAME_EXTENTS"),
                    XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        return ++questions_;
    }
    uint32_t managerAnswers() const { return answers_; }

    // The notices of a new keyboard map the program has read.
    int keyboardNotices() const { return keyboardNotices_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = e->response_type & 0x7f;
        if (kind == XCB_CLIENT_MESSAGE) {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (m->window != window_ || m->type != mark_) return false;
            marksRead_ = std::max(marksRead_, m->data.data32[0]);
            return true;
        }
        if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window != window_) return false;
            if (p->atom == extents_ && p->state == XCB_PROPERTY_NEW_VALUE) ++answers_;
            return true;
        }
        // Seen, and left for Qt, which takes the new map from it.
        constexpr uint8_t kNewKeyboard = 0, kMapChanged = 1;  // the keyboard extension's kinds
        if (kind == XCB_MAPPING_NOTIFY) ++keyboardNotices_;
        else if (xkbEvent_ && kind == xkbEvent_ && (e->pad0 == kNewKeyboard || e->pad0 == kMapChanged))
            ++keyboardNotices_;
        return false;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t mark_, extents_;
    uint8_t xkbEvent_ = 0;
    uint32_t marksSent_ = 0, marksRead_ = 0;
    uint32_t questions_ = 0, answers_ = 0;
    int keyboardNotices_ = 0;
};

// The notes of the program's connection, kept as long as the program keeps
// its application; null off X.
inline Notes* notes()
{
    xcb_connection_t* c = programConnection();
    if (!c) return nullptr;
    static Notes* kept = nullptr;
    if (!kept || kept->connection() != c) kept = new Notes(c);
    return kept;
}

}  // namespace x11

// A box or dialog that comes while the harness waits for the program, and
// that nobody answers (the case's BoxesAnswered answers those it means to):
// a fault, which would hold the harness's wait for ever. Far beyond what a
// slow machine takes, it is closed and fails the case.
class UnansweredBoxes {
public:
    UnansweredBoxes() : upBefore_(QApplication::activeModalWidget())
    {
        QObject::connect(&look_, &QTimer::timeout, [this] { look(); });
        look_.start(50);
    }

private:
    void look()
    {
        QWidget* up = QApplication::activeModalWidget();
        if (up == upBefore_) return;
        if (up != watched_) {
            watched_ = up;
            since_ = QDeadlineTimer(kLastResortMs);
            return;
        }
        auto* box = qobject_cast<QDialog*>(up);
        if (!box || !since_.hasExpired()) return;
        ADD_FAILURE() << "nobody answered 「" << box->windowTitle().toStdString() << "」 in " << kLastResortMs
                      << " ms: closed";
        box->reject();
    }

    QPointer<QWidget> upBefore_;
    QPointer<QWidget> watched_;
    QDeadlineTimer since_;
    QTimer look_;
};

// The window manager, where one runs, has done with what came to it before
// the call: a click it takes first and hands on (with the raise and the
// focus it gives), a notice. It takes what comes to it in order, and answers
// the question asked now after the rest.
inline bool managerDone()
{
    x11::Notes* n = x11::notes();
    if (!n) return false;
    const uint32_t question = n->askManager();
    return question == 0 || waitUntil([&] { return n->managerAnswers() >= question; });
}

// Once this returns true, the program has read every event the X server
// sent it before the call, and Qt has delivered what it made of them: the
// window manager has done with what came to it before (managerDone), a mark
// sent through the server after that has come back on the program's
// connection, which the server keeps in order, and an event posted after
// it has been delivered. A box that comes meanwhile is left for the case to
// answer.
inline bool eventsRead()
{
    x11::Notes* n = x11::notes();
    if (!n) return false;
    const UnansweredBoxes lastResort;
    if (!managerDone()) return false;
    const uint32_t mark = n->sendMark();
    if (!waitUntil([&] { return n->marksRead() >= mark; })) return false;
    // Posted after everything else Qt queued, at the lowest priority.
    struct Last : QObject {
        bool delivered = false;
        bool event(QEvent* e) override { return e->type() == QEvent::User ? (delivered = true) : QObject::event(e); }
    } last;
    QCoreApplication::postEvent(&last, new QEvent(QEvent::User), std::numeric_limits<int>::min());
    return waitUntil([&] { return last.delivered; });
}

// Input as the user's hands give it: the X server sends it where it shows
// the pointer, or the keyboard's focus, and a window manager sees it first;
// the program has read it when this returns. Needs xdotool (runUnderX's
// `tools`).
inline void realInput(const std::vector<std::string>& xdotoolArgs)
{
    const std::string xdotool = cleanup_test::findInPath("xdotool");
    ASSERT_FALSE(xdotool.empty()) << "no xdotool installed";
    EXPECT_EQ(cleanup_test::waitFor(cleanup_test::spawn(xdotool, xdotoolArgs, {}, {}), kLastResortMs), 0);
    EXPECT_TRUE(eventsRead()) << "the program did not read the input";
}
// The server takes the move and the click in the order they are asked (a
// move waited for would wait for ever when the pointer is there already).
inline void realClick(QPoint at)
{
    realInput({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
}

// The presses of a mouse button that reach `w` (a window, a control) from
// the X server, counted before anything of the program sees them (a window
// that takes no input drops them), and the first widget any press reached.
class PressesSeen : public QObject {
public:
    explicit PressesSeen(QObject* w) : w_(w) { qApp->installEventFilter(this); }
    int count() const { return count_; }
    std::string firstReached() const { return firstReached_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress) return false;
        if (o == w_) ++count_;
        if (firstReached_.empty() && o->isWidgetType())
            firstReached_ = std::string(o->metaObject()->className()) + " " + o->objectName().toStdString();
        return false;
    }

private:
    QObject* w_;
    int count_ = 0;
    std::string firstReached_;
};

// Where the X server shows the centre of `control` on the screen: its
// window's place as the server has it now, which Qt may not have heard yet
// (a window manager places and sizes a window it has just taken).
inline QPoint serverCentre(const QWidget& control)
{
    xcb_connection_t* c = x11::programConnection();
    const QWidget* top = control.window();
    if (!c || !top->windowHandle() || !top->windowHandle()->handle()) return {};
    const QPoint in = control.mapTo(top, control.rect().center());
    const x11::Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c,
                                        xcb_translate_coordinates(c, static_cast<xcb_window_t>(top->winId()),
                                                                  x11::rootOf(c), int16_t(in.x()), int16_t(in.y())),
                                        nullptr),
        &std::free);
    return at ? QPoint(at->dst_x, at->dst_y) : QPoint();
}

// A user's click on `control`, in a window a window manager may just have
// shown: through the X server, at the control's centre once the manager
// has done with the showing (its placing of the window among it) and the
// server shows the window there. False, saying why, when it never does,
// or when the press reached another widget than the control.
inline bool realClickOn(QWidget& control)
{
    QWindow* window = control.window()->windowHandle();
    QPoint at;
    if (!eventsRead() || !waitUntil([&] {
            at = serverCentre(control);
            return !at.isNull() && shownAt(at) == window;
        })) {
        ADD_FAILURE() << "the X server shows " << nameOf(shownAt(at)) << " at (" << at.x() << "," << at.y() << ")";
        return false;
    }
    const PressesSeen presses(&control);
    realClick(at);
    if (presses.count() > 0) return true;
    const QPoint now = serverCentre(control);
    ADD_FAILURE() << "the click at (" << at.x() << "," << at.y() << ") reached "
                  << (presses.firstReached().empty() ? std::string("no widget") : presses.firstReached())
                  << "; the control's centre is at (" << now.x() << "," << now.y() << ") now, the server shows "
                  << nameOf(shownAt(at)) << " there; active: "
                  << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    return false;
}

// A click on a part of `w` the server shows, outside `box`, as a user
// clicks the window behind a box; the window manager has done with the
// click (raised and focused what it raises and focuses) when this returns.
// False, and no click, when nothing of `w` shows beside the box.
inline bool clickBeside(QWidget& w, const QWidget& box)
{
    QPoint spot;
    const QRect r = w.geometry();
    for (int y = r.top() + 5; y < r.bottom() && spot.isNull(); y += 10)
        for (int x = r.left() + 5; x < r.right() && spot.isNull(); x += 10)
            if (!box.frameGeometry().contains(x, y) && shownAt({x, y}) == w.windowHandle()) spot = {x, y};
    if (spot.isNull()) return false;
    realClick(spot);
    return true;
}

// The close box's click as a window manager hands it to the program: a
// request to close the window, which the program may refuse.
inline void askToClose(QWindow* w)
{
    xcb_connection_t* c = x11::programConnection();
    ASSERT_TRUE(c && w && w->handle());
    const auto window = static_cast<xcb_window_t>(w->winId());
    x11::sendMessage(c, window, window, x11::atom(c, "WM_PROTOCOLS"), XCB_EVENT_MASK_NO_EVENT,
                     {x11::atom(c, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME});
}

// Each box or dialog the program shows from now on, as the X server showed
// it, answered by a click where the server shows the button the user picks.
class BoxesAnswered {
public:
    struct Seen {
        std::string title;
        bool inFront = false;   // above every other window of the program
        std::string frontMost;  // what the X server stacked on top
        bool answered = false;  // by the click
    };
    // `button` names the button of each box that the user clicks; `before`
    // acts on a dialog first (types a file name, clicks another window), and
    // the box is looked at after it.
    using Button = std::function<QAbstractButton*(QDialog&)>;
    explicit BoxesAnswered(Button button, std::function<void(QDialog&)> before = {})
        : button_(std::move(button)), before_(std::move(before))
    {
        QObject::connect(&look_, &QTimer::timeout, [this] { answer(); });
        look_.start(20);
    }
    const std::vector<Seen>& seen() const { return seen_; }

private:
    void answer()
    {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box == handled_ || !exposed(box)) return;
        handled_ = box;
        Seen s;
        s.title = box->windowTitle().toStdString();
        // What the user does first (a click elsewhere, say) may restack the box.
        if (before_) before_(*box);
        // Exposed: the window manager has stacked the box before it mapped it.
        QWindow* front = frontMost();
        s.inFront = front == box->windowHandle();
        s.frontMost = nameOf(front);
        QAbstractButton* b = button_(*box);
        if (s.inFront && b) {
            const QPoint at = b->mapToGlobal(b->rect().center());
            // Where the server shows the button, once the manager has placed the box.
            if (waitUntil([&] { return shownAt(at) == box->windowHandle(); })) {
                realClick(at);
                s.answered = waitUntil([&] { return !box->isVisible(); });
            }
        }
        // A box out of sight is answered all the same, or the command would
        // wait for ever.
        if (box->isVisible()) box->reject();
        seen_.push_back(s);
    }

    Button button_;
    std::function<void(QDialog&)> before_;
    QTimer look_;
    QPointer<QDialog> handled_;
    std::vector<Seen> seen_;
};

}  // namespace korvel::testing::onx
