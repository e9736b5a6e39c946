#include "platform/WindowBackground.h"

namespace platform {

// Only X11 takes a colour or picture for what the program has not drawn yet.
void setUndrawnAreaColour(QWidget *, const QColor &) {}

void setUndrawnAreaPicture(QWindow *, const QImage &) {}

void setUndrawnAreaToDrawing(QWidget *) {}

} // namespace platform
