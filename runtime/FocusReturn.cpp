#include "runtime/FocusReturn.h"

#include <QApplication>

namespace runtime {

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()), control_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn()
{
    // A window that closed or became locked meanwhile keeps what it has.
    if (!window_ || !window_->isVisible() || !window_->isEnabled())
        return;
    // Moving nothing when nothing moved: a screen reader would read the
    // control again, stopping whatever it was saying.
    if (QApplication::activeWindow() != window_)
        window_->activateWindow();
    if (control_ && QApplication::focusWidget() != control_ && control_->window() == window_ &&
        control_->isEnabled() && control_->isVisible())
        control_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace runtime
