#pragma once

class QWidget;

namespace platform {

// Before `window` first shows: has the window manager stack it with the
// program's other windows, so a dialog that opens later comes over it. One
// file per windowing system.
void stackWithOtherWindows(QWidget *window);

} // namespace platform
