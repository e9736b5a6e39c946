/*
 * Sets the owner through Qt before the stacking step, then repeats it to the window system if the
 * window is already on the screen.
 */
#include "platform/WindowOwner.h"
#include "platform/WindowOwner_p.h"

#include <QWidget>
#include <QWindow>

namespace platform {

void belongTo(QWidget *window, QWidget *owner)
{
    if (!window || !owner || window == owner)
        return;
    // winId() forces the native window into being; windowHandle() can be null before that.
    owner->winId();
    window->winId();
    QWindow *handle = window->windowHandle();
    if (!handle || !owner->windowHandle())
        return;
    handle->setTransientParent(owner->windowHandle());
    stackWithOtherWindows(window);
    if (window->isVisible()) {
        tellWindowSystemOwner(window, owner);
        window->raise(); // where the owner came later and stands over it
    }
}

} // namespace platform
