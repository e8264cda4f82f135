#include "desktop/owner_hint.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

namespace desktop {

void NameOwnerWindow(QWindow& window, QWindow& owner) {
    window.setTransientParent(&owner);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

}  // namespace desktop
