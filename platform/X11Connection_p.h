#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace platform {

// The X connection Qt's X11 platform holds; none under Wayland or any other
// platform.
inline xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace platform
