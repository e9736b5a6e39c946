// Choosing a ball by a click, for placing it by a click on a slot: one ball
// at a time, ringed in the colour of a fixed slot.
#include "forms/palette/Unit3.h"

#include "forms/Phrasebook.h"
#include "forms/main/MainWindowSize.h"
#include "forms/state/DrawState.h"

#include "runtime/ErrorGuard.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kFocusColor(Qt::white);

// Rings sit in the gap around a ball, outside its picture: the selection
// just around it, the focus further out, so both show at once.
constexpr int kSelectionWidth = 3;

QRect selectionRing(const QRect &ball)
{
    return ball.adjusted(-kSelectionWidth, -kSelectionWidth, kSelectionWidth, kSelectionWidth);
}
QRect focusRing(const QRect &ball)
{
    return ball.adjusted(-5, -5, 5, 5);
}

} // namespace

void TForm3::makeBallsChoosable()
{
    for (int n = 1; n <= 43; ++n) {
        widgets::BallImage *ball = imgPic[n];
        ball->setFocusPolicy(Qt::TabFocus);
        ball->installEventFilter(this);
        connect(ball, &widgets::BallImage::clicked, this, runtime::guard([this, n] { ballClicked(n); }));
    }
    setAccessibleName(phrase::palette());
    // Heard as the palette first takes the focus; PaletteKeyboard.cpp drops
    // it once heard.
    setAccessibleDescription(keysHelp());
}

void TForm3::showSelection(int previous, int n)
{
    if (previous > 0) {
        imgPic[previous]->setSelected(false);
        repaintRingsOf(previous);
    }
    if (n > 0) {
        imgPic[n]->setSelected(true);
        repaintRingsOf(n);
    }
}

void TForm3::ballClicked(int n)
{
    state_.chooseBall(n == state_.chosenBall() ? 0 : n);
}

void TForm3::repaintRingsOf(int n)
{
    update(focusRing(imgPic[n]->geometry()));
}

void TForm3::mousePressEvent(QMouseEvent *event)
{
    showFocusRing(false);
    if (event->button() == Qt::LeftButton)
        runtime::guarded([this] { state_.chooseBall(0); });
    QWidget::mousePressEvent(event);
}

void TForm3::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (const int chosen = state_.chosenBall(); chosen > 0) {
        const QRect ring = selectionRing(imgPic[chosen]->geometry());
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFixedSlotColor);
        QRegion frame(ring);
        painter.setClipRegion(frame.subtracted(imgPic[chosen]->geometry()));
        painter.drawRect(ring);
        painter.setClipping(false);
    }
    if (const int focused = focusedBall(); focusRingShown_ && focused > 0 && imgPic[focused]->hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kFocusColor, 2, Qt::DashLine));
        painter.drawRect(QRectF(focusRing(imgPic[focused]->geometry())).adjusted(1, 1, -1, -1));
    }
}
