#include "platform/WindowBackground.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>

namespace platform {

void setUndrawnAreaColour(QWidget *window, const QColor &colour)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    // A window with an alpha channel takes the alpha in the pixel's top byte.
    const bool alpha = window->windowHandle()->format().alphaBufferSize() > 0;
    const std::uint32_t pixel = alpha ? colour.rgba() : colour.rgb() & 0xffffffu;
    xcb_change_window_attributes(x11->connection(), id, XCB_CW_BACK_PIXEL, &pixel);
}

} // namespace platform
