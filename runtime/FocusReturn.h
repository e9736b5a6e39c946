#pragma once

#include <QPointer>
#include <QWidget>

namespace runtime {

// Held while a modal window is open: when it ends, the keyboard focus goes
// back to the window and control that had it, not to whichever window the
// window manager picks. The digit keys act where they land.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

} // namespace runtime
