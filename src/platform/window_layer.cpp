#include "platform/window_layer.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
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
    static xcb_connection_t* madeOn = nullptr;
    static xcb_window_t asked = XCB_WINDOW_NONE;
    if (madeOn != c) {
        asked = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, asked, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        madeOn = c;
    }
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
