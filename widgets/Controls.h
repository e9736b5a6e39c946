#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <array>
#include <functional>

class QKeyEvent;
class QMimeData;
class QPainter;

namespace widgets {

// Where `control` stands among `controls`: the index, -1 when it is none of
// them. Handlers shared by numbered controls tell their sender apart by it.
template <typename Control, std::size_t N>
int indexOf(const std::array<Control *, N> &controls, const QObject *control)
{
    const auto found = std::find(controls.begin(), controls.end(), control);
    return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}

// The Menu key or Shift+F10: the keys that ask for a context menu. Some
// window systems send a context-menu event of their own for them as well;
// the program heeds the keys alone, so a menu opens once whatever the system.
bool isContextMenuKey(const QKeyEvent *event);

// A ball image: holds its own copy of a picture and draws it unscaled from
// its top-left corner; a smaller picture leaves the rest unpainted.
// It can be a drag source (the drag starts once the pressed pointer has
// moved the platform's drag distance) and a drop target whose decisions
// belong to its window. On a drag source, a press and release that neither
// moved past the drag distance nor dropped anything is a click.
class BallImage : public QWidget {
    Q_OBJECT
public:
    explicit BallImage(QWidget *parent = nullptr, const QString &name = {});

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }
    // Paints what the image shows, its corner at the painter's origin: for
    // a picture of its window drawn without the window's own painting.
    void paintInto(QPainter &painter) const;

    // Pressing the mouse button and moving starts dragging, carrying mimeType.
    void setAutomaticDrag(const QString &mimeType);
    bool automaticDrag() const { return !dragMimeType_.isEmpty(); }

    // Drop target: accepts(source, mime) decides over enter, move and drop;
    // dropped(source) handles an accepted drop once the drag has ended, so it
    // may open dialogs. source is null for drags from other programs.
    using AcceptHandler = std::function<bool(QObject *source, const QMimeData *mime)>;
    using DropHandler = std::function<void(QObject *source)>;
    void setDropTarget(AcceptHandler accepts, DropHandler dropped);

    // Chosen for a later use; assistive technology hears it as "selected".
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    // A mark in the upper-right corner, over the picture: a tick, or a
    // cross; drawn small, so that the picture's number stays legible.
    enum class CornerMark { None, Tick, Cross };
    void setCornerMark(CornerMark mark);
    CornerMark cornerMark() const { return cornerMark_; }

    // An image that opens a menu of its own: with the keyboard focus it
    // draws a focus ring inside its edge, and assistive technology hears it
    // as a menu button.
    void setMenuButton(bool menuButton);
    bool isMenuButton() const { return menuButton_; }

signals:
    // A context menu was asked for with the mouse over the image, at
    // globalPos. Unheeded, the request goes on to the window.
    void contextPopup(const QPoint &globalPos);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void startDrag();
    void judgeClick(QPointF globalReleasePos);
    void stopWatchingForRelease();

    QImage picture_;
    QString dragMimeType_;
    bool selected_ = false;
    CornerMark cornerMark_ = CornerMark::None;
    bool menuButton_ = false;
    bool clickPending_ = false; // pressed; the release decides whether it was a click
    bool dragArmed_ = false;    // pressed; travel past the drag distance starts a drag
    QPointF pressGlobalPos_;
    AcceptHandler accepts_;
    DropHandler dropped_;
};

// A filled square without outline.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr, const QString &name = {});
    void setBrushColor(const QColor &color);
    QColor brushColor() const { return color_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
};

// A label that sizes itself to its caption, paints the window colour behind
// it and reports double-clicks. Out of sight it sizes itself when it comes
// into sight: measuring text costs font work a never-shown label can skip.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr, const QString &name = {}, const QString &caption = {});
    void setCaption(const QString &caption);
    QString caption() const { return text(); }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool sizePending_ = false;
    QSize sizeAtCaption_; // an explicit size given since then stands
};

// A frame that can paint itself without its children into a picture of its
// window, its corner at the painter's origin.
class Frame : public QFrame {
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr, const QString &name = {});
    void paintInto(QPainter &painter);
};

// A lowered box frame.
class Bevel : public Frame {
    Q_OBJECT
public:
    explicit Bevel(QWidget *parent = nullptr, const QString &name = {});
};

} // namespace widgets
