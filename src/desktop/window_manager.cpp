#include "desktop/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

namespace desktop {
namespace {

// Qt's connection to the X server; null on any other platform (the offscreen one answers for X11 too,
// without a connection).
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

constexpr xcb_window_t noWindow = XCB_WINDOW_NONE;
constexpr xcb_atom_t noAtom = XCB_ATOM_NONE;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : noAtom;
}

// The atoms of the window manager's hints, asked of the server once for Qt's connection: an atom names the
// same thing for as long as the server runs.
struct HintAtoms {
    xcb_atom_t activeWindow, supportingCheck, supported;
};

const HintAtoms& HintAtomsOf(xcb_connection_t* connection) {
    static xcb_connection_t* askedOf = nullptr;
    static HintAtoms atoms{};
    if (askedOf != connection) {
        atoms = {Atom(connection, "_NET_ACTIVE_WINDOW"), Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                 Atom(connection, "_NET_SUPPORTED")};
        // An answer that failed is asked again next time.
        const bool answered = atoms.activeWindow != noAtom && atoms.supportingCheck != noAtom && atoms.supported != noAtom;
        askedOf = answered ? connection : nullptr;
    }
    return atoms;
}

// A window property's value of `type`, null where the window is gone or has none. A window that is gone
// answers with an error, taken here rather than left to Qt's log.
Reply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type, uint32_t length) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length), &error));
    std::free(error);
    return reply;
}

// The values of a property of 32-bit items.
template <typename Item>
std::span<const Item> Items(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32) return {};
    return {static_cast<const Item*>(xcb_get_property_value(reply)),
            std::size_t(xcb_get_property_value_length(reply)) / sizeof(Item)};
}

// The window a property of `window` names; none where it names none.
xcb_window_t NamedWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = Property(connection, window, property, XCB_ATOM_WINDOW, 1);
    const auto named = Items<xcb_window_t>(reply.get());
    return named.empty() ? noWindow : named.front();
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : noWindow;
}

// Whether a window manager runs on the screen of `root` and lists `hint` among the hints it supports. A
// window manager that has ended may leave its list behind; the one that runs has a check window that
// names itself.
bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t hint) {
    const HintAtoms& atoms = HintAtomsOf(connection);
    const xcb_window_t manager = NamedWindow(connection, root, atoms.supportingCheck);
    if (manager == noWindow || NamedWindow(connection, manager, atoms.supportingCheck) != manager) return false;
    // Far more than any window manager lists.
    constexpr uint32_t longest = 4096;
    const auto supported = Property(connection, root, atoms.supported, XCB_ATOM_ATOM, longest);
    return std::ranges::count(Items<xcb_atom_t>(supported.get()), hint) > 0;
}

}  // namespace

void NameOwnerWindow(QWindow& window, QWindow& owner) {
    window.setTransientParent(&owner);
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

bool AskWindowManagerToActivate(QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    const xcb_atom_t activeWindow = HintAtomsOf(connection).activeWindow;
    if (root == noWindow || activeWindow == noAtom ||
        !WindowManagerSupports(connection, root, activeWindow))
        return false;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = activeWindow;
    // Asked as the user's own request, which the window manager grants as it stands: an application's
    // request needs the time of the user's action behind it, which Qt keeps to itself, and may be turned
    // down without it.
    request.data.data32[0] = 2;
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return true;
}

}  // namespace desktop
