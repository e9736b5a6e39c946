#include "platform/WindowOwner.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace platform {

void tellWindowSystemOwner(QWidget *window, QWidget *owner)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return; // Wayland takes the owner from Qt whenever it is set
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &ownerId);
    xcb_flush(c);
}

} // namespace platform
