#include "platform/window_layer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace platform::layer {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection()
{
    if (!qGuiApp) return nullptr;
    auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

// The server's number for a name, asked once per connection.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static xcb_connection_t* askedOf = nullptr;
    static std::map<std::string, xcb_atom_t> known;
    if (askedOf != c) {
        known.clear();
        askedOf = c;
    }
    if (const auto it = known.find(name); it != known.end()) return it->second;
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    if (!reply) return XCB_ATOM_NONE;
    return known[name] = reply->atom;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A window manager runs: it has named itself on the root window.
bool managerRuns(xcb_connection_t* c, xcb_window_t root)
{
    const Reply<xcb_get_property_reply_t> check(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    return check && xcb_get_property_value_length(check.get()) > 0;
}

// A request to the window manager about `window`, in the desktops' shared
// protocol: a message to the root window, which only the window manager
// listens to.
void askManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, const char* request,
                std::array<uint32_t, 5> data = {})
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = atom(c, request);
    std::copy(data.begin(), data.end(), ev.data.data32);
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

// A window of the program's own that is never shown, which nothing else
// writes on or sends to: one per connection.
xcb_window_t ownWindow(xcb_connection_t* c, xcb_window_t root)
{
    static xcb_connection_t* madeOn = nullptr;
    static xcb_window_t own = XCB_WINDOW_NONE;
    if (madeOn != c) {
        own = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, own, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        madeOn = c;
    }
    return own;
}

// Runs its work when the event loop comes to it, after everything posted
// before it, at the lowest priority.
class Later : public QObject {
public:
    explicit Later(std::function<void()> work) : work_(std::move(work)) {}
    static void post(std::function<void()> work)
    {
        QCoreApplication::postEvent(new Later(std::move(work)), new QEvent(QEvent::User),
                                    std::numeric_limits<int>::min());
    }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        const std::function<void()> work = std::move(work_);
        deleteLater();
        if (work) work();
        return true;
    }

private:
    std::function<void()> work_;
};

// The marks sent through the server, each with what waits for it, taken off
// the program's connection before Qt sees them.
class Marks final : public QAbstractNativeEventFilter {
public:
    explicit Marks(xcb_connection_t* c) : c_(c), type_(atom(c, "KORVEL_EVENTS_READ_TO_HERE"))
    {
        qApp->installNativeEventFilter(this);
    }
    ~Marks() override
    {
        if (qApp) qApp->removeNativeEventFilter(this);
    }
    xcb_connection_t* connection() const { return c_; }

    void send(std::function<void()> then)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_window_t own = ownWindow(c_, root);
        waiting_[++sent_] = std::move(then);
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = own;
        ev.type = type_;
        ev.data.data32[0] = sent_;
        // To the window's own client, the program: the server puts it after
        // every event it has sent the program so far.
        xcb_send_event(c_, 0, own, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        xcb_flush(c_);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (m->type != type_) return false;
        const auto it = waiting_.find(m->data.data32[0]);
        if (it != waiting_.end()) {
            // What Qt made of the events before the mark is queued by now.
            Later::post(std::move(it->second));
            waiting_.erase(it);
        }
        return true;
    }

private:
    xcb_connection_t* c_;
    xcb_atom_t type_;
    uint32_t sent_ = 0;
    std::map<uint32_t, std::function<void()>> waiting_;
};

}  // namespace

bool onX() { return connection() != nullptr; }

void keepAbove(QWindow& w, bool on)
{
    xcb_connection_t* c = connection();
    if (!c || !w.handle()) return;
    const auto window = static_cast<xcb_window_t>(w.winId());
    const xcb_window_t root = rootOf(c, window);
    if (root == XCB_WINDOW_NONE) return;
    constexpr uint32_t kRemove = 0, kAdd = 1, kFromAnApplication = 1;
    askManager(c, root, window, "_NET_WM_STATE",
               {on ? kAdd : kRemove, atom(c, "_NET_WM_STATE_ABOVE"), 0, kFromAnApplication, 0});
}

void awaitWindowManager(QWindow& w)
{
    xcb_connection_t* c = connection();
    if (!c || !w.handle()) return;
    const xcb_window_t root = rootOf(c, static_cast<xcb_window_t>(w.winId()));
    if (root == XCB_WINDOW_NONE || !managerRuns(c, root)) return;
    // The manager takes what comes to it in its order, and answers a request
    // for a window's frame sizes by writing them on that window. Asked about
    // a window of ours that is never shown, which nothing else writes on, its
    // answer says that what came before (the hiding) is done.
    const xcb_window_t asked = ownWindow(c, root);
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_delete_property(c, asked, extents);
    askManager(c, root, asked, "_NET_REQUEST_FRAME_EXTENTS");
    auto answered = [&] {
        const Reply<xcb_get_property_reply_t> now(
            xcb_get_property_reply(c, xcb_get_property(c, 0, asked, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
            &std::free);
        return now && xcb_get_property_value_length(now.get()) > 0;
    };
    // Each look is a round trip to the server, which lets the manager's work
    // be seen; a manager answers within milliseconds, one that never does is
    // waited for a moment only.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!answered() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void afterServerEvents(std::function<void()> then)
{
    xcb_connection_t* c = connection();
    if (!c) {
        Later::post(std::move(then));
        return;
    }
    static std::unique_ptr<Marks> marks;
    if (!marks || marks->connection() != c) marks = std::make_unique<Marks>(c);
    marks->send(std::move(then));
}

void frameWithoutBoxes(QWindow& w)
{
    xcb_connection_t* c = connection();
    if (!c || !w.handle()) return;
    // The hints of the Motif window manager, which window managers read:
    // which functions they offer, and which parts of the frame they draw.
    constexpr uint32_t kFunctions = 1, kDecorations = 2;
    constexpr uint32_t kMove = 4;
    constexpr uint32_t kBorder = 2;
    const std::array<uint32_t, 5> hints{kFunctions | kDecorations, kMove, kBorder, 0, 0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w.winId()), motif, motif, 32,
                        hints.size(), hints.data());
    xcb_flush(c);
}

}  // namespace platform::layer
