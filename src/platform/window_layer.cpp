#include "platform/window_layer.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::layer {

namespace {

xcb_connection_t* connection()
{
    if (!qGuiApp) return nullptr;
    auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The names of the request, asked of the X server once.
struct StateAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t above = XCB_ATOM_NONE;
};
const StateAtoms& stateAtoms(xcb_connection_t* c)
{
    static xcb_connection_t* askedOf = nullptr;
    static StateAtoms atoms;
    if (askedOf != c) {
        atoms = {atom(c, "_NET_WM_STATE"), atom(c, "_NET_WM_STATE_ABOVE")};
        askedOf = c;
    }
    return atoms;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t w)
{
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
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
    // The request of the window manager specification: a message to the
    // root window, which only the window manager listens to.
    constexpr uint32_t kRemove = 0, kAdd = 1, kFromAnApplication = 1;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = stateAtoms(c).state;
    ev.data.data32[0] = on ? kAdd : kRemove;
    ev.data.data32[1] = stateAtoms(c).above;
    ev.data.data32[3] = kFromAnApplication;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

}  // namespace platform::layer
