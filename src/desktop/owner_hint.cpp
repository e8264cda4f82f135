#include "desktop/owner_hint.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

namespace desktop {

void NameOwnerWindow(QWindow& window, QWindow& owner) {
    window.setTransientParent(&owner);
    // Only Qt's X11 platform: the offscreen one answers for X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

}  // namespace desktop
