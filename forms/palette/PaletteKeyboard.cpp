// The palette from the keyboard: arrows move over the balls in their grid,
// 1 to 6 place the focused ball in that slot, Space or Enter chooses it, Esc
// lets go of the chosen ball, F6 goes back to the main window.
#include "forms/palette/Unit3.h"

#include "forms/main/Unit1.h"
#include "platform/ErrorGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int kBallsPerColumn = 10;
constexpr int kLastBall = 43;

// The ball next to n in the direction of an arrow key; n itself at an edge.
// Right of a row the short last column lacks goes to its last ball.
int neighbour(int n, int key)
{
    const int row = (n - 1) % kBallsPerColumn;
    switch (key) {
    case Qt::Key_Up:
        return row > 0 ? n - 1 : n;
    case Qt::Key_Down:
        return row < kBallsPerColumn - 1 && n < kLastBall ? n + 1 : n;
    case Qt::Key_Left:
        return n > kBallsPerColumn ? n - kBallsPerColumn : n;
    case Qt::Key_Right:
        return n + kBallsPerColumn <= kLastBall                                ? n + kBallsPerColumn
               : (n - 1) / kBallsPerColumn < (kLastBall - 1) / kBallsPerColumn ? kLastBall
                                                                               : n;
    default:
        return n;
    }
}

} // namespace

int TForm3::ballNumberOf(const QObject *control) const
{
    return control ? std::max(platform::indexOf(imgPic, control), 0) : 0;
}

int TForm3::focusedBall() const
{
    return ballNumberOf(focusWidget());
}

void TForm3::takeKeyboardFocus()
{
    if (!isEnabled())
        return;
    focusRingShown_ = true;
    raise();
    activateWindow();
    imgPic[lastFocusedBall_]->setFocus(Qt::ShortcutFocusReason);
}

void TForm3::moveFocus(int key)
{
    const int from = focusedBall() > 0 ? focusedBall() : lastFocusedBall_;
    imgPic[neighbour(from, key)]->setFocus(Qt::OtherFocusReason);
}

// The focus ring follows the keyboard: a press of the mouse hides it, the
// keys bring it back.
bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    const int n = ballNumberOf(watched);
    if (n == 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            focusRingShown_ = true;
        lastFocusedBall_ = n;
        repaintRingsOf(n);
        break;
    }
    case QEvent::FocusOut:
        repaintRingsOf(n);
        break;
    case QEvent::MouseButtonPress:
        showFocusRing(false);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::showFocusRing(bool shown)
{
    if (focusRingShown_ == shown)
        return;
    focusRingShown_ = shown;
    if (const int focused = focusedBall(); focused > 0)
        repaintRingsOf(focused);
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const int focused = focusedBall();
    showFocusRing(true);
    platform::guarded([&] {
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)
            moveFocus(key);
        else if (key >= Qt::Key_1 && key <= Qt::Key_6 && focused > 0)
            Form1->offerBall(key - Qt::Key_1, focused);
        else if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && focused > 0)
            ballClicked(focused);
        else if (key == Qt::Key_Escape)
            clearSelection();
        else if (key == Qt::Key_F6)
            Form1->takeKeyboardFocus();
        else
            event->ignore();
    });
}
