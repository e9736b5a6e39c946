#pragma once

#include <chrono>

class QWidget;

namespace widgets {

// Lets `first` show its first frame before `later` draws its own: `later`'s
// first exposure is held back until `first` has drawn its first frame, or
// until `longest` has passed without one (a window left unmapped, a
// minimised start). Call once `later` has been shown and before the event
// loop runs. Only for a window whose screen area shows something fitting
// meanwhile: the picture the window system was given for its undrawn area,
// or nothing where a window shows only once drawn.
void drawFirstFrameBefore(QWidget *first, QWidget *later,
                          std::chrono::milliseconds longest = std::chrono::milliseconds(1000));

} // namespace widgets
