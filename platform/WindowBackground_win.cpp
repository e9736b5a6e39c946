#include "platform/WindowBackground.h"

namespace platform {

// Only X11 takes a colour or picture for what the program has not drawn yet.
void setUndrawnAreaColour(QWidget *, const QColor &) {}

bool setUndrawnAreaPicture(QWindow *, const QImage &)
{
    return false;
}

bool setUndrawnAreaToDrawing(QWidget *)
{
    return false;
}

bool setUndrawnAreaFrom(QWidget *, const std::function<QImage()> &)
{
    return false;
}

// A window drawn late shows whatever lay beneath it until then.
bool showsWindowsOnlyOnceDrawn()
{
    return false;
}

} // namespace platform
