#pragma once

#include <QImage>

#include <functional>

class QColor;
class QWidget;
class QWindow;

namespace platform {

// Where the window system shows part of `window` before the program has
// drawn it (as when the window grows), it fills it with `colour` instead of
// leaving whatever lay there. Only X11 lets a program say; elsewhere this
// does nothing. Call before the window is first shown.
void setUndrawnAreaColour(QWidget *window, const QColor &colour);

// The same with a picture, in the window's device pixels from its top-left
// corner: for a window that shows one fixed picture, the window system then
// shows that picture from the moment it maps the window, before the program
// has drawn anything. Call before the window is first shown; true where the
// window system took the picture. (A tool-tip window, as Qt's drag picture
// is, Qt's X11 platform makes anew as it first shows it: what was set for
// the first one never reaches the screen.)
bool setUndrawnAreaPicture(QWindow *window, const QImage &picture);

// The same with what `window` draws as it stands, for a window that shows
// one fixed picture. Drawn only where the window system takes it; true
// where the screen will show it.
bool setUndrawnAreaToDrawing(QWidget *window);

// The same with the picture `draw` gives, drawn only where the window
// system takes it: for a window that can draw what it shows for less than
// its own painting costs.
bool setUndrawnAreaFrom(QWidget *window, const std::function<QImage()> &draw);

// Whether the window system shows a window only once the program has drawn
// it, so that a window drawn later shows nothing wrong meanwhile (Wayland;
// and no screen at all offscreen).
bool showsWindowsOnlyOnceDrawn();

} // namespace platform
