#pragma once

class QColor;
class QWidget;

namespace platform {

// Where the window system shows part of `window` before the program has
// drawn it (as when the window grows), it fills it with `colour` instead of
// leaving whatever lay there. Only X11 lets a program say; elsewhere this
// does nothing. Call before the window is first shown.
void setUndrawnAreaColour(QWidget *window, const QColor &colour);

} // namespace platform
