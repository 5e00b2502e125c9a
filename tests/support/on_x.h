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

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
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

}  // namespace x11

// A window manager on the display, from its start to its end; empty when
// it did not take the screen.
class WindowManager {
public:
    explicit WindowManager(const std::string& display)
    {
        const std::string openbox = cleanup_test::findInPath("openbox");
        if (openbox.empty()) return;
        // Its own configuration as installed, whatever the user's is.
        std::vector<std::string> args{"--sm-disable"};
        if (access("/etc/xdg/openbox/rc.xml", R_OK) == 0)
            args.insert(args.end(), {"--config-file", "/etc/xdg/openbox/rc.xml"});
        pid_ = cleanup_test::spawn(openbox, args, {}, {{"DISPLAY", display}});
        // Ready once it takes a window shown: one of our own, shown until
        // the manager says it has it (the server is asked again and again,
        // as no event of ours would tell).
        xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(c) == 0) {
            const xcb_window_t probe = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, x11::rootOf(c), 0, 0, 10, 10, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
            xcb_map_window(c, probe);
            xcb_flush(c);
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLastResortMs);
            while (!(ready_ = x11::managed(c, probe)) && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            xcb_destroy_window(c, probe);
            xcb_flush(c);
        }
        xcb_disconnect(c);
    }
    ~WindowManager()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            cleanup_test::waitFor(pid_, kLastResortMs);
        }
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool ready() const { return ready_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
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
        ASSERT_TRUE(wm->ready()) << "openbox did not take the screen";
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

inline bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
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

// The presses of a mouse button that reach `w` from the X server, counted
// before anything of the program sees them (a window that takes no input
// drops them).
class PressesSeen : public QObject {
public:
    explicit PressesSeen(QWindow* w) : w_(w) { qApp->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_ && e->type() == QEvent::MouseButtonPress) ++count_;
        return false;
    }

private:
    QWindow* w_;
    int count_ = 0;
};

}  // namespace korvel::testing::onx
