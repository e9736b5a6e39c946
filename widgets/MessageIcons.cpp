/*
 * Replaces the application style with a proxy that answers requests for the four message box icons
 * with vector drawings and passes other icons on to the base style. Each such icon holds an engine
 * that remembers its kind and draws at whatever size is asked. pixmap() goes through paint(),
 * which maps a centred square to unit coordinates and picks the drawing by kind. The drawings
 * share helpers that change the painter's pen and brush, so the order of their steps matters.
 */
#include "widgets/MessageIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>

namespace widgets {
namespace {

// Draws one of the four icons into any square, in units of its side.
class MessageIconEngine final : public QIconEngine {
public:
    explicit MessageIconEngine(QStyle::StandardPixmap kind) : kind_(kind) {}

    QIconEngine *clone() const override { return new MessageIconEngine(kind_); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new pixmap starts with undefined pixels, and the drawings leave its corners untouched.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The largest square that fits is centred: a 48 by 32 rectangle gives side 32 and an
        // offset of 8 across, 0 down. After the scaling 1.0 is the whole side, for pen widths too.
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side, side);
        switch (kind_) {
        case QStyle::SP_MessageBoxCritical:
            drawCritical(*painter);
            break;
        case QStyle::SP_MessageBoxWarning:
            drawWarning(*painter);
            break;
        case QStyle::SP_MessageBoxQuestion:
            drawQuestion(*painter);
            break;
        // Of the kinds standardIcon() passes in, only information arrives here.
        default:
            drawInformation(*painter);
            break;
        }
        painter->restore();
    }

private:
    static QPen stroke(const QColor &colour, qreal width)
    {
        return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }

    static void disc(QPainter &painter, const QColor &colour)
    {
        // The outline reaches half its width, 0.015, beyond the ellipse, so the disc ends at
        // 0.965, inside the square.
        painter.setPen(stroke(colour.darker(125), 0.03));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(0.05, 0.05, 0.9, 0.9));
    }

    static void dot(QPainter &painter, const QColor &colour, QPointF centre, qreal radius)
    {
        // Leaves the painter without a pen, so a line drawn afterwards needs its pen set again.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
    }

    static void drawCritical(QPainter &painter)
    {
        disc(painter, QColor(214, 40, 40));
        painter.setPen(stroke(Qt::white, 0.11));
        painter.drawLine(QPointF(0.34, 0.34), QPointF(0.66, 0.66));
        painter.drawLine(QPointF(0.66, 0.34), QPointF(0.34, 0.66));
    }

    static void drawWarning(QPainter &painter)
    {
        const QColor amber(245, 180, 20);
        // A wide round join rounds the triangle's corners.
        QPainterPath triangle;
        triangle.moveTo(0.5, 0.1);
        triangle.lineTo(0.92, 0.86);
        triangle.lineTo(0.08, 0.86);
        triangle.closeSubpath();
        painter.setPen(stroke(amber.darker(115), 0.1));
        painter.setBrush(amber);
        painter.drawPath(triangle);
        const QColor ink(40, 40, 40);
        painter.setPen(stroke(ink, 0.1));
        painter.drawLine(QPointF(0.5, 0.38), QPointF(0.5, 0.6));
        dot(painter, ink, {0.5, 0.75}, 0.055);
    }

    static void drawInformation(QPainter &painter)
    {
        disc(painter, QColor(40, 110, 210));
        dot(painter, Qt::white, {0.5, 0.3}, 0.065);
        painter.setPen(stroke(Qt::white, 0.11));
        painter.drawLine(QPointF(0.5, 0.46), QPointF(0.5, 0.72));
    }

    static void drawQuestion(QPainter &painter)
    {
        disc(painter, QColor(40, 110, 210));
        QPainterPath hook;
        hook.moveTo(0.36, 0.38);
        // Runs from the left of the box clockwise over the top, three quarters round to its bottom
        // at (0.5, 0.5); the stem then goes straight down to 0.6.
        hook.arcTo(QRectF(0.36, 0.24, 0.28, 0.26), 180, -270);
        hook.quadTo(0.5, 0.52, 0.5, 0.6);
        painter.setPen(stroke(Qt::white, 0.1));
        // disc() left its blue brush set, and drawPath() would fill the open hook with it.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hook);
        dot(painter, Qt::white, {0.5, 0.75}, 0.06);
    }

    QStyle::StandardPixmap kind_;
};

class SharpMessageIconsStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (icon) {
        case SP_MessageBoxCritical:
        case SP_MessageBoxWarning:
        case SP_MessageBoxInformation:
        case SP_MessageBoxQuestion:
            // The icon takes ownership of the engine.
            return QIcon(new MessageIconEngine(icon));
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

} // namespace

void installSharpMessageIcons()
{
    // The proxy wraps the style the application would have used anyway.
    QApplication::setStyle(new SharpMessageIconsStyle);
}

} // namespace widgets
