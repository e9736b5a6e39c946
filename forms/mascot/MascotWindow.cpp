#include "forms/mascot/MascotWindow.h"

#include "engine/WindowPlacement.h"
#include "forms/Assets.h"
#include "forms/Phrasebook.h"
#include "forms/QtGeometry.h"
#include "forms/main/MainWindowSize.h"
#include "forms/state/Announcer.h"

#include "platform/WindowBackground.h"
#include "platform/WindowOwner.h"
#include "runtime/ErrorGuard.h"
#include "widgets/QuietStates.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

MascotWindow::MascotWindow(const QString &name, const QString &picture, const QWidget &mainWindow,
                           Announcer &announcer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(mainWindow), announcer_(announcer)
{
    setObjectName(name);
    // What the window list and a screen reader call her.
    setWindowTitle(phrase::mascot());
    // The keyboard stays where it was: a screen reader stops speaking
    // whenever the focus or the active window moves, and she comes and goes
    // on her own. The windows she speaks to take no input meanwhile (the
    // program's input block); her words are said through the announcer.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    // The 300 x 300 picture shows its upper-left 292 x 273.
    setFixedSize(292, 273);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 300, 300);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureName_ = picture;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, runtime::guard([this] { Timer1Timer(Timer1); }));
    // Before whoever asked for her moves on.
    connect(this, &QDialog::finished, this, [this] { giveKeyboardBack(); });
}

void MascotWindow::stackAboveOwner()
{
    // A window that takes no focus and belongs to no other is put beneath the
    // focused one by some window managers and raised only a moment later: the
    // window she speaks to, covering her first frame. Owned by that window,
    // she is stacked above it from the start.
    QWidget *owner = QApplication::activeWindow();
    if (!owner || owner == this)
        owner = const_cast<QWidget *>(&mainWindow_);
    if (!owner || owner == this || !owner->windowHandle())
        return;
    platform::belongTo(this, owner);
}

// A screen reader hears her words through the announcer; her window's own
// comings and goings, and its pictures' and cells', it would fetch and drop.
void MascotWindow::appear()
{
    windowBefore_ = QApplication::activeWindow();
    controlBefore_ = QApplication::focusWidget();
    tookKeyboard_ = false;
    setResult(0);
    stackAboveOwner();
    widgets::withoutAccessibilityEvents([this] { show(); });
    if (!spokenWords().isEmpty())
        announcer_.say(spokenWords());
}

void MascotWindow::disappear(int result)
{
    widgets::withoutAccessibilityEvents([this, result] { done(result); });
}

bool MascotWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        tookKeyboard_ = true;
    return QDialog::event(event);
}

// A window system that activates every window that shows (offscreen, some
// compositors) gave her the keyboard despite her asking; it goes back to
// the window and control that had it, so the next key acts there. Where
// she never had it, or it has gone elsewhere since, nothing moves.
void MascotWindow::giveKeyboardBack()
{
    const bool tookKeyboard = std::exchange(tookKeyboard_, false);
    QWidget *active = QApplication::activeWindow();
    if (!tookKeyboard || (active && active != this) || !windowBefore_ || windowBefore_ == this ||
        !windowBefore_->isVisible())
        return;
    windowBefore_->activateWindow();
    if (controlBefore_ && controlBefore_->window() == windowBefore_ && controlBefore_->isVisible() &&
        controlBefore_->isEnabled())
        controlBefore_->setFocus(Qt::ActiveWindowFocusReason);
}

// At her offset from the main window; where that leaves the screen's free
// area (a high scale, a small screen, the main window near the top), moved
// just enough to be seen whole.
void MascotWindow::placeBesideMainWindow(QPoint offset, const QRect &keepClear)
{
    const QPoint wanted = mainWindow_.pos() + offset;
    const QScreen *screen = mainWindow_.screen();
    if (!screen) {
        move(wanted);
        return;
    }
    const engine::Rect area = toEngine(screen->availableGeometry());
    if (keepClear.isEmpty()) {
        move(toQt(engine::keptWithin(area, toEngine(wanted), toEngine(size()))));
        return;
    }
    // By the design's frame, as her offset is: the same place with any frame
    // the window system draws, or none.
    const QPoint clientCorner(mainwindow::kFrameWidth / 2,
                              mainwindow::kFrameHeight - mainwindow::kFrameWidth / 2);
    const QRect clear = keepClear.translated(mainWindow_.pos() + clientCorner);
    move(toQt(engine::keptWithinClearOf(area, toEngine(wanted), toEngine(size()), toEngine(clear))));
}

void MascotWindow::showEvent(QShowEvent *event)
{
    // Decoded at the first showing, not while the program starts.
    if (!pictureName_.isEmpty()) {
        Image1->setPixmap(QPixmap::fromImage(assets::picture(pictureName_)));
        pictureName_.clear();
    }
    runtime::guarded([this] { FormShow(this); });
    // What she shows this time is on the screen from the first frame on, not
    // a black square first.
    runtime::guarded([this] { platform::setUndrawnAreaToDrawing(this); });
    QDialog::showEvent(event);
}

void MascotWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
