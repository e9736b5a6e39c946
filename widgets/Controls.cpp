#include "widgets/Controls.h"

#include "runtime/ErrorGuard.h"
#include "widgets/BallAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <array>

namespace widgets {

bool isContextMenuKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Menu ||
           (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
}

BallImage::BallImage(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    resize(38, 38);
    installBallAccessibility();
}

void BallImage::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void BallImage::setAutomaticDrag(const QString &mimeType)
{
    dragMimeType_ = mimeType;
}

void BallImage::setDropTarget(AcceptHandler accepts, DropHandler dropped)
{
    accepts_ = std::move(accepts);
    dropped_ = std::move(dropped);
    setAcceptDrops(true);
}

void BallImage::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void BallImage::setMenuButton(bool menuButton)
{
    menuButton_ = menuButton;
    update();
}

void BallImage::setCornerMark(CornerMark mark)
{
    if (mark == cornerMark_)
        return;
    cornerMark_ = mark;
    update();
}

namespace {

// A disc of 14 pixels in the corner, a dark rim so it shows on light and
// dark pictures alike, the sign in white.
void paintCornerMark(QPainter &painter, const QRect &area, BallImage::CornerMark mark)
{
    const QRectF disc(area.right() + 1 - 15, area.top() + 1, 14, 14);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(mark == BallImage::CornerMark::Tick ? QColor(230, 150, 0) : QColor(200, 0, 0));
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = disc.center();
    if (mark == BallImage::CornerMark::Tick) {
        const QPointF tick[3] = {c + QPointF(-3.5, 0), c + QPointF(-1, 3), c + QPointF(4, -3)};
        painter.drawPolyline(tick, 3);
    } else {
        painter.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
        painter.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
    }
}

// An opaque picture of one byte a pixel at 32 bits a pixel, looked up in
// its colour table as Qt's own conversion does (an index past the table is
// black), at a third of that conversion's cost.
QImage opaqueAt32Bits(const QImage &picture)
{
    std::array<QRgb, 256> colours;
    colours.fill(0xff000000u);
    const QList<QRgb> table = picture.colorTable();
    std::copy_n(table.cbegin(), std::min<qsizetype>(table.size(), 256), colours.begin());
    const int width = picture.width();
    const int height = picture.height();
    QImage converted(width, height, QImage::Format_RGB32);
    converted.setDevicePixelRatio(picture.devicePixelRatio());
    const uchar *fromRows = picture.constBits();
    uchar *toRows = converted.bits();
    for (int y = 0; y < height; ++y) {
        const uchar *from = fromRows + y * picture.bytesPerLine();
        auto *to = reinterpret_cast<QRgb *>(toRows + y * converted.bytesPerLine());
        for (int x = 0; x < width; ++x)
            to[x] = colours[from[x]];
    }
    return converted;
}

} // namespace

void BallImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintInto(painter);
}

void BallImage::paintInto(QPainter &painter) const
{
    if (picture_.format() == QImage::Format_Indexed8) {
        // Through a passing copy of 32 bits a pixel: the painter's own way
        // with a colour table costs several times as much, and the palette
        // and the slots show dozens of these pictures as the program starts.
        painter.drawImage(0, 0,
                          picture_.hasAlphaChannel()
                              ? picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              : opaqueAt32Bits(picture_));
    } else if (!picture_.isNull()) {
        painter.drawImage(0, 0, picture_);
    }
    if (cornerMark_ != CornerMark::None) {
        painter.save();
        paintCornerMark(painter, rect(), cornerMark_);
        painter.restore();
    }
    if (menuButton_ && hasFocus()) {
        // Inside the edge, since the images stand 2 pixels apart; white
        // within the highlight, so it shows on dark pictures too.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void BallImage::mousePressEvent(QMouseEvent *event)
{
    if (!automaticDrag() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The drag waits for the pointer to travel: under Wine a drag loop
    // started on the press alone held every click and key until the pointer
    // moved again. Once a drag has started the release no longer comes to
    // this image, so watch for it wherever it goes. The second press of a
    // double-click makes no second click.
    dragArmed_ = true;
    pressGlobalPos_ = event->globalPosition();
    if (event->type() == QEvent::MouseButtonPress) {
        clickPending_ = true;
        qApp->installEventFilter(this);
    }
}

void BallImage::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragArmed_ || !event->buttons().testFlag(Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if ((event->globalPosition() - pressGlobalPos_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragArmed_ = false;
    runtime::guarded([&] { startDrag(); });
}

void BallImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragArmed_ = false;
    QWidget::mouseReleaseEvent(event);
}

void BallImage::startDrag()
{
    auto *mime = new QMimeData;
    mime->setData(dragMimeType_, objectName().toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    if (!picture_.isNull()) {
        // The part in view, in the picture's own pixels.
        const qreal ratio = picture_.devicePixelRatio();
        drag->setPixmap(
            QPixmap::fromImage(picture_.copy(0, 0, qCeil(width() * ratio), qCeil(height() * ratio))));
        // The picture opens where the ball lies, whatever the pointer's
        // travel from the press, and goes on from there: its first frame on
        // the screen, shown before the drag has drawn it, is then the ball
        // itself and never what lies beside it. (Qt makes its drag window
        // anew as it first shows it, so the window cannot be given the
        // picture beforehand.)
        drag->setHotSpot(mapFromGlobal(QCursor::pos()));
    }
    QPointer<BallImage> self(this);
    const Qt::DropAction done = drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    if (!self || !clickPending_)
        return;
    if (done != Qt::IgnoreAction) {
        stopWatchingForRelease(); // something took the drop
        return;
    }
    // A drag loop that ran has eaten the release; the pointer is where it
    // happened. Without a loop the release is still to come.
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        judgeClick(QCursor::pos());
}

bool BallImage::eventFilter(QObject *watched, QEvent *event)
{
    if (clickPending_ && event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton)
            judgeClick(release->globalPosition());
    }
    return QWidget::eventFilter(watched, event);
}

void BallImage::stopWatchingForRelease()
{
    clickPending_ = false;
    qApp->removeEventFilter(this);
}

void BallImage::judgeClick(QPointF globalReleasePos)
{
    stopWatchingForRelease();
    const QPointF moved = globalReleasePos - pressGlobalPos_;
    if (isEnabled() && moved.manhattanLength() < QApplication::startDragDistance())
        emit clicked();
}

void BallImage::contextMenuEvent(QContextMenuEvent *event)
{
    // Keys open menus by their own handling (isContextMenuKey).
    if (event->reason() != QContextMenuEvent::Mouse ||
        !isSignalConnected(QMetaMethod::fromSignal(&BallImage::contextPopup))) {
        event->ignore();
        return;
    }
    emit contextPopup(event->globalPos());
    event->accept();
}

// An enter is a move that comes first; both ask the window the same question.
void BallImage::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void BallImage::dragMoveEvent(QDragMoveEvent *event)
{
    bool ok = false;
    runtime::guarded([&] { ok = accepts_ && accepts_(event->source(), event->mimeData()); });
    if (ok)
        event->acceptProposedAction();
    else
        event->ignore();
}

void BallImage::dropEvent(QDropEvent *event)
{
    bool ok = false;
    runtime::guarded([&] { ok = dropped_ && accepts_ && accepts_(event->source(), event->mimeData()); });
    if (!ok) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QPointer<QObject> source = event->source();
    // The drag loop is still running here; handle the drop after it.
    QTimer::singleShot(0, this, [this, source] { runtime::guarded([&] { dropped_(source.data()); }); });
}

Shape::Shape(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
}

void Shape::setBrushColor(const QColor &color)
{
    color_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

Label::Label(QWidget *parent, const QString &name, const QString &caption) : QLabel(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setCaption(caption);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    sizePending_ = !isVisible();
    sizeAtCaption_ = size();
    if (!sizePending_)
        adjustSize();
}

void Label::showEvent(QShowEvent *event)
{
    if (sizePending_ && size() == sizeAtCaption_)
        adjustSize();
    sizePending_ = false;
    QLabel::showEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

Frame::Frame(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
}

void Frame::paintInto(QPainter &painter)
{
    if (autoFillBackground())
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    drawFrame(&painter);
}

Bevel::Bevel(QWidget *parent, const QString &name) : Frame(parent, name)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

} // namespace widgets
