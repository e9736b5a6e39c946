#include "forms/card/CardLineField.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The room QLineEdit leaves between its contents' edge and the text.
constexpr int kTextMargin = 2;
// Characters from one number to the next: two digits, two blanks.
constexpr int kNumberStep = 4;
const QColor kMatchedRing(200, 0, 0);
const QColor kBonusRing(0, 90, 200);

} // namespace

void CardLineField::setRings(const std::array<Ring, 6> &rings)
{
    if (rings == rings_)
        return;
    rings_ = rings;
    update();
}

void CardLineField::focusInEvent(QFocusEvent *event)
{
    // A line reached by Tab is not selected whole unless it is being typed
    // into: a screen reader would read the selection out before the line's
    // name, and "unselected" as the focus leaves.
    if (isReadOnly() &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void CardLineField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // Rings go round the numbers as shown, never round typing.
    if (!isReadOnly() || text().size() != 6 * kNumberStep - 2)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int height = metrics.height() + 2;
    const int top = contents.top() + (contents.height() - height) / 2;
    for (int k = 0; k < 6; ++k) {
        const Ring ring = rings_[static_cast<std::size_t>(k)];
        if (ring == Ring::None)
            continue;
        const int left =
            contents.left() + kTextMargin + metrics.horizontalAdvance(text().left(kNumberStep * k));
        const int width = metrics.horizontalAdvance(text().mid(kNumberStep * k, 2));
        QPen pen(ring == Ring::Matched ? kMatchedRing : kBonusRing, 1.6);
        if (ring == Ring::Bonus)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawEllipse(QRectF(left - 3.5, top + 0.5, width + 7, height - 1));
    }
}
