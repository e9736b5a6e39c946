#include "forms/mascot/MascotWindow.h"

#include "forms/Assets.h"
#include "forms/Phrasebook.h"
#include "forms/main/Unit1.h"

#include "platform/WindowBackground.h"
#include "platform/WindowOwner.h"
#include "runtime/ErrorGuard.h"
#include "runtime/FocusReturn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

MascotWindow::MascotWindow(const QString &name, const QString &picture, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(name);
    // What the window list and a screen reader call her.
    setWindowTitle(phrase::mascot());
    // Modal for input, yet the keyboard stays where it was: a screen reader
    // stops speaking whenever the focus or the active window moves, and she
    // comes and goes on her own. A modal window of the toolkit is made the
    // active one even when it takes no focus, so she blocks input herself
    // (ShowModal), and her words are said through the main window's notice.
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
}

namespace {

// While a mascot window shows, the user's input to every other window is
// dropped, as a modal window's would be; the active window and the focus
// stay as they are.
class InputBlock : public QObject {
public:
    explicit InputBlock(const QWidget *shown) : shown_(shown) { qApp->installEventFilter(this); }
    ~InputBlock() override { qApp->removeEventFilter(this); }
    InputBlock(const InputBlock &) = delete;
    InputBlock &operator=(const InputBlock &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed, so no shortcut fires; the key itself is dropped next.
            event->accept();
            return true;
        case QEvent::Close:
            // A close request from the window manager waits, as it would.
            return event->spontaneous() && !belongsToShown(watched);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::InputMethod:
            return !belongsToShown(watched);
        default:
            return false;
        }
    }

private:
    bool belongsToShown(QObject *watched) const
    {
        if (watched == shown_->windowHandle())
            return true;
        for (QObject *o = watched; o; o = o->parent())
            if (o == shown_)
                return true;
        return false;
    }

    const QWidget *shown_;
};

} // namespace

void MascotWindow::stackAboveOwner()
{
    // A window that takes no focus and belongs to no other is put beneath the
    // focused one by some window managers and raised only a moment later: the
    // window she speaks to, covering her first frame. Owned by that window,
    // she is stacked above it from the start.
    QWidget *owner = QApplication::activeWindow();
    if (!owner || owner == this)
        owner = Form1;
    if (!owner || owner == this || !owner->windowHandle())
        return;
    platform::belongTo(this, owner);
}

int MascotWindow::ShowModal()
{
    const runtime::FocusReturn focusReturn;
    const InputBlock block(this);
    QEventLoop loop;
    const auto ended = connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    setResult(0);
    stackAboveOwner();
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    disconnect(ended);
    // done() ends the loop; the window is hidden here, as exec() would.
    hide();
    return result();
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
    runtime::guarded([this] { platform::setUndrawnAreaPicture(windowHandle(), grab().toImage()); });
    QDialog::showEvent(event);
    if (Form1 && !spokenWords().isEmpty())
        Form1->announce(spokenWords());
}

void MascotWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
