#include "platform/WindowOwner.h"
#include "platform/WindowOwner_p.h"

#include <QWidget>

#include <windows.h>

namespace platform {

// Windows ties an owned window to its owner once, when Qt shows it, and the
// owner's window exists by then: nothing to say again.
void tellWindowSystemOwner(QWidget *, QWidget *) {}

void stackWithOtherWindows(QWidget *window)
{
    // Wine puts a frameless window that shows without taking the keyboard,
    // as the palette does, on the X screen where no window manager stacks
    // it: above every managed window, the file dialog too. One with a system
    // menu it hands to the window manager, which keeps the owner's dialogs
    // over it as Windows does. Without a title bar Windows draws nothing of
    // the menu; only Alt+Space opens it.
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    if (!(style & WS_SYSMENU))
        SetWindowLongPtrW(hwnd, GWL_STYLE, style | WS_SYSMENU);
}

} // namespace platform
