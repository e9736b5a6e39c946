// Presses on the slot images while a draw runs; the keys and focus of the
// view's pictures go on to PictureKeys.cpp.
#include "forms/main/Unit1.h"

#include "forms/state/DrawState.h"

#include <QEvent>

// A slot image starts a drag when pressed, and a drag runs its own loop until
// the button is released: during a draw that would hold the draw still. A
// slot takes a drop during a draw anyway, so then the press is ignored.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (viewContent_ && widgets::indexOf(viewContent_->current, watched) >= 0)
        return pictureKeyEvent(static_cast<widgets::BallImage *>(watched), event);
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && state_.isDrawing() && widgets::indexOf(SlotImages, watched) >= 0)
        return true;
    return QWidget::eventFilter(watched, event);
}
