#include "platform/WindowOwner.h"
#include "platform/WindowOwner_p.h"

#include "platform/X11Connection_p.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace platform {

void tellWindowSystemOwner(QWidget *window, QWidget *owner)
{
    // None under Wayland, which takes the owner from Qt whenever it is set.
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &ownerId);
    xcb_flush(c);
}

// The window manager or compositor stacks every window Qt shows, frameless
// ones too.
void stackWithOtherWindows(QWidget *) {}

} // namespace platform
