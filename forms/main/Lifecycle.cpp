// Construction, showing, activation, resizing and closing of the main window.
#include "forms/QtGeometry.h"
#include "forms/main/Unit1.h"

#include "engine/WindowPlacement.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "platform/WindowBackground.h"
#include "platform/WindowOwner.h"
#include "runtime/ErrorGuard.h"
#include "widgets/QuietStates.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

TForm1 *Form1 = nullptr;

TForm1::TForm1(DrawState &state, PictureSet &pictures, Announcer &announcer, QWidget *parent)
    : QWidget(parent), state_(state), pictures_(pictures), announcer_(announcer)
{
    buildLayout();
    announcer_.speakFrom(this);
    AppDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    FixedColor = kFixedSlotColor;
    buildPictureSet();
    FirstActivation = true;
    FormCreate(this);
    connect(&state_, &DrawState::slotChanged, this,
            whileOpen([this](int slotIndex) { showSlotFix(slotIndex); }));
    connectDraw();
    // A close request the state let through, at once or after a remark.
    connect(&state_, &DrawState::closeDue, this, runtime::guard([this] {
        FormClose(this);
        close();
    }));
}

TForm1::~TForm1() = default;

void TForm1::buildPictureSet()
{
    pictures_.BlankPicture = std::make_unique<QImage>();
    pictures_.Pictures = std::make_unique<std::array<QImage, kPictureCount>>();
    for (int i = 0; i < kPictureCount; ++i) {
        pictures_.ReplacedFlags[i] = 0;
        (*pictures_.Pictures)[i] = ImageList1.drawOnWhite(i);
    }
}

const QImage &TForm1::picture(int index) const
{
    Q_ASSERT(pictures_.Pictures);
    return pictures_.picture(index);
}

void TForm1::FormCreate(QObject *)
{
    for (widgets::BallImage *image : SlotImages) {
        image->setAutomaticDrag(QStringLiteral("application/x-zawamori-slot"));
        image->installEventFilter(this);
    }
    Label1->setCaption(QStringLiteral("　回数"));
    const std::array<QWidget *, 6> hidden{Edit1, btnView, ComboBox1, CheckBox1, CheckBox2, StatusBar1};
    for (QWidget *control : hidden)
        control->setVisible(false);
}

void TForm1::FormShow(QObject *)
{
    Button2Click(Button2);
    Button3Click(Button3);
}

void TForm1::FormActivate(QObject *)
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
    state_.greet();
}

void TForm1::FormResize(QObject *)
{
    const int wanted = ViewOpen ? kViewHeight : kCompactHeight;
    if (height() != wanted)
        resize(width(), wanted);
}

void TForm1::FormClose(QObject *)
{
    state_.beginClosing();
    presentationTimer_->stop();
    pictures_.release();
    state_.sayFarewell();
}

bool TForm1::isClosing() const
{
    return state_.isClosing();
}

// The status line is out of sight: a screen reader would fetch each text
// and drop it.
void TForm1::setStatusText(const QString &text)
{
    widgets::withoutAccessibilityEvents([&] { StatusBar1->showMessage(text); });
}

QSize TForm1::outerSize(bool grown)
{
    return mainwindow::outerSize(grown);
}

void TForm1::placeOnScreen()
{
    if (placed_)
        return;
    placed_ = true;
    // Centred by the compact outer size, before the window first exists on
    // the screen: only then does the frame, not the client area, land there.
    // Compact already, so no later resize moves it again.
    setFixedHeight(kCompactHeight);
    move(toQt(engine::centredIn(toEngine(screen()->geometry()), toEngine(outerSize(false)))));
}

void TForm1::setVisible(bool visible)
{
    if (visible && !shown_) {
        placeOnScreen();
        // When the window grows for the picture view, the screen shows the
        // new area before it is drawn: in the window's colour, not white.
        platform::setUndrawnAreaColour(this, palette().color(QPalette::Window));
    }
    QWidget::setVisible(visible);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shown_)
        return; // a restore after minimising shows the window again
    shown_ = true;
    runtime::guarded([this] { FormShow(this); });
    emit firstShown();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    runtime::guarded([this] { FormResize(this); });
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && FirstActivation)
        activationPending_ = true;
    if (event->type() == QEvent::WindowStateChange && isMaximized()) {
        // Qt's own title bar on Wayland offers maximising whatever the
        // window asks for; the fixed-size window takes it back at once.
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
    const bool handled = QWidget::event(event);
    // The style rings the focus only once a key has moved it: the focus
    // should show from the first sight of the window and on every return.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        setAttribute(Qt::WA_KeyboardFocusChange);
    if (event->type() == QEvent::Paint)
        painted_ = true;
    if (activationPending_ && painted_) {
        // The greeting opens once the activation has been delivered rather
        // than inside its delivery, and not before the window has first been
        // painted, so the window is seen at once.
        activationPending_ = false;
        QTimer::singleShot(0, this, [this] { runtime::guarded([this] { FormActivate(this); }); });
    }
    return handled;
}

// A close request, from the window manager or the program, is the state's
// to judge: carried out at once (closeDue), or once the mascot has finished.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (state_.isClosing()) {
        event->accept();
        return;
    }
    event->ignore();
    runtime::guarded([this] { state_.requestClose(); });
    // Let through at once, the close has begun inside this event: the
    // window goes now, as a closed window does, while the farewell shows.
    if (state_.isClosing())
        event->accept();
}
