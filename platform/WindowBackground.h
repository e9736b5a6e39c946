#pragma once

#include <QImage>
#include <QObject>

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
// has drawn anything. Call before the window is first shown.
void setUndrawnAreaPicture(QWindow *window, const QImage &picture);

// The same with what `window` draws as it stands, for a window that shows
// one fixed picture. Drawn only where the window system takes it.
void setUndrawnAreaToDrawing(QWidget *window);

// While it lives, the window Qt opens to carry a drag's picture along with
// the pointer starts with that picture (see setUndrawnAreaPicture).
class DragPictureBackground : public QObject {
public:
    explicit DragPictureBackground(const QImage &picture);
    ~DragPictureBackground() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QImage picture_;
};

} // namespace platform
