// What the palette shows as it first comes on the screen, drawn from its
// parts: the window system shows it from the moment it maps the palette
// until the palette has painted itself. Rendering the whole window for it
// would cost about what the palette's own first paint costs, before the
// main window is even on the screen.
#include "forms/palette/Unit3.h"

#include <QPainter>
#include <QStyle>

QImage TForm3::firstPicture() const
{
    const qreal ratio = devicePixelRatioF();
    QImage picture(size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    // In the order the window paints its parts.
    const auto paintAt = [&painter](QPoint corner, const auto &paint) {
        painter.save();
        painter.translate(corner);
        paint();
        painter.restore();
    };
    paintAt(Bevel1->pos(), [&] { Bevel1->paintInto(painter); });
    for (int n = 1; n <= 43; ++n)
        paintAt(imgPic[n]->pos(), [&] { imgPic[n]->paintInto(painter); });
    paintAt(Panel1->pos(), [&] { Panel1->paintInto(painter); });
    for (const widgets::Label *label : PanelLabels) {
        const QRect place = label->geometry().translated(Panel1->pos());
        painter.fillRect(place, label->palette().brush(QPalette::Window));
        painter.setFont(label->font());
        style()->drawItemText(&painter, place, static_cast<int>(label->alignment()), label->palette(),
                              label->isEnabled(), label->text(), label->foregroundRole());
    }
    return picture;
}
