// Construction, showing, activation, resizing and closing of the main window.
#include "forms/main/Unit1.h"

#include "engine/WindowPlacement.h"
#include "forms/QtGeometry.h"
#include "forms/mascot/Unit4.h"
#include "forms/palette/Unit3.h"
#include "platform/WindowBackground.h"
#include "platform/WindowOwner.h"
#include "runtime/ErrorGuard.h"
#include "widgets/Notice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <cstdlib>
#include <optional>

TForm1 *Form1 = nullptr;

namespace {
// The frame the design's outer sizes include around the client area.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

// ZAWAMORI_SEED fixes the draws and the refusals from outside, for tests and
// for replaying what a user saw; the clock seeds them otherwise.
std::uint32_t startSeed()
{
    if (const char *text = std::getenv("ZAWAMORI_SEED")) {
        if (const std::optional<std::uint32_t> seed = engine::parseSeed(text))
            return *seed;
        qWarning("ZAWAMORI_SEED is not a number from 0 to 4294967295; the clock seeds the draws");
    }
    return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    buildLayout();
    notice_ = new widgets::Notice(this);
    AppDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    FixedColor = kFixedSlotColor;
    buildPictureSet();
    FirstActivation = true;
    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::buildPictureSet()
{
    BlankPicture = std::make_unique<QImage>();
    Pictures = std::make_unique<std::array<QImage, kPictureCount>>();
    for (int i = 0; i < kPictureCount; ++i) {
        ReplacedFlags[i] = 0;
        (*Pictures)[i] = ImageList1.drawOnWhite(i);
    }
}

const QImage &TForm1::picture(int index) const
{
    Q_ASSERT(Pictures);
    return Pictures->at(static_cast<size_t>(index));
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
    Random.seed(startSeed());
    Button2Click(Button2);
    Button3Click(Button3);
}

void TForm1::FormActivate(QObject *)
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
    formQumbo->ShowModal();
}

void TForm1::FormResize(QObject *)
{
    const int wanted = ViewOpen ? kViewHeight : kCompactHeight;
    if (height() != wanted)
        resize(width(), wanted);
}

void TForm1::FormClose(QObject *)
{
    Closing = true;
    BlankPicture.reset();
    Pictures.reset();
    formQumbo->ShowModal();
}

QString TForm1::statusText() const
{
    return StatusBar1->currentMessage();
}

void TForm1::setStatusText(const QString &text)
{
    StatusBar1->showMessage(text);
}

QSize TForm1::outerSize(bool grown)
{
    return {kClientWidth + kFrameWidth, (grown ? kViewHeight : kCompactHeight) + kFrameHeight};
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

QRect TForm1::outerFrame(bool grown) const
{
    return {pos(), outerSize(grown)};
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
    // The palette came on the screen first; once this window is there too
    // (its map request goes out after this event), the window manager can
    // tell that the palette belongs to it.
    QTimer::singleShot(0, this, [this] {
        if (Form3 && Form3->isVisible())
            runtime::guarded([this] { platform::belongTo(Form3, this); });
    });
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
    if (event->type() == QEvent::Paint)
        painted_ = true;
    if (activationPending_ && painted_) {
        // The greeting runs its own modal loop; open it once the activation
        // has been delivered rather than inside its delivery, and not before
        // the window has first been painted, so the window is seen at once.
        activationPending_ = false;
        QTimer::singleShot(0, this, [this] { runtime::guarded([this] { FormActivate(this); }); });
    }
    return handled;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (Closing) {
        event->accept();
        return;
    }
    runtime::guarded([this] { FormClose(this); });
    event->accept();
    emit closed();
}
