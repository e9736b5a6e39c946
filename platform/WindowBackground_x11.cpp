#include "platform/WindowBackground.h"

#include "platform/X11Connection_p.h"

#include <QColor>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// Bits per pixel of the screen's pixmaps of `depth`; 0 when there are none.
int bitsPerPixel(xcb_connection_t *c, std::uint8_t depth)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel;
    }
    return 0;
}

} // namespace

void setUndrawnAreaColour(QWidget *window, const QColor &colour)
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    // A window with an alpha channel takes the alpha in the pixel's top byte.
    const bool alpha = window->windowHandle()->format().alphaBufferSize() > 0;
    const std::uint32_t pixel = alpha ? colour.rgba() : colour.rgb() & 0xffffffu;
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &pixel);
}

bool setUndrawnAreaPicture(QWindow *window, const QImage &picture)
{
    xcb_connection_t *c = x11Connection();
    if (!c || picture.isNull())
        return false;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!geometry)
        return false;
    // Qt's own windows are 24 or 32 bits deep, a pixel in 32 bits; other
    // screens keep the window system's default.
    const std::uint8_t depth = geometry->depth;
    if ((depth != 24 && depth != 32) || bitsPerPixel(c, depth) != 32 ||
        xcb_get_setup(c)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    const QImage pixels =
        picture.convertToFormat(depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const auto width = static_cast<std::uint16_t>(pixels.width());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, depth, pixmap, id, width, static_cast<std::uint16_t>(pixels.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // Rows in bands that fit one request.
    const std::uint32_t requestBytes = xcb_get_maximum_request_length(c) * 4u - 64u;
    const int rowsPerBand = std::max(1, static_cast<int>(requestBytes / pixels.bytesPerLine()));
    for (int top = 0; top < pixels.height(); top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, pixels.height() - top);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(top), 0, depth,
                      static_cast<std::uint32_t>(rows * pixels.bytesPerLine()), pixels.constScanLine(top));
    }
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window keeps what it needs of the pixmap.
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    return true;
}

bool setUndrawnAreaFrom(QWidget *window, const std::function<QImage()> &draw)
{
    // Drawing the window costs about as much as showing it: not for a
    // platform that would throw the picture away.
    if (!x11Connection())
        return false;
    return setUndrawnAreaPicture(window->windowHandle(), draw());
}

bool setUndrawnAreaToDrawing(QWidget *window)
{
    return setUndrawnAreaFrom(window, [window] { return window->grab().toImage(); });
}

bool showsWindowsOnlyOnceDrawn()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("offscreen");
}

} // namespace platform
