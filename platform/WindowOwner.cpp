#include "platform/WindowOwner.h"

#include <QWidget>
#include <QWindow>

namespace platform {

void belongTo(QWidget *window, QWidget *owner)
{
    if (!window || !owner || window == owner)
        return;
    owner->winId();
    window->winId();
    if (window->windowHandle() && owner->windowHandle())
        window->windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace platform
