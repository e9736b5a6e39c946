#include "forms/palette/Unit3.h"
#include "forms/QtGeometry.h"

#include "engine/WindowPlacement.h"
#include "forms/Phrasebook.h"
#include "forms/main/MainWindowSize.h"
#include "forms/palette/BallNames.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "platform/Fonts.h"
#include "platform/WindowBackground.h"
#include "platform/WindowOwner.h"
#include "runtime/AppInfo.h"
#include "runtime/ErrorGuard.h"
#include "widgets/QuietStates.h"

#include <QCloseEvent>
#include <QFrame>
#include <QScreen>

TForm3 *Form3 = nullptr;

namespace {

const QColor kPaletteGreen(0, 128, 0);

struct PanelChar {
    const char16_t *caption;
    int left;
    int top;
};

// "あんたらの好きな数字、ドラッグしてや☆", one character a label, top to bottom.
const std::array<PanelChar, 19> kPanelText{{
    {u"あ", 8, 5},    {u"ん", 8, 22},   {u"た", 8, 39},  {u"ら", 9, 56},  {u"の", 7, 73},
    {u"好", 7, 91},   {u"き", 8, 108},  {u"な", 8, 125}, {u"数", 7, 142}, {u"字", 7, 159},
    {u"、", 19, 166}, {u"ド", 10, 193}, {u"ラ", 9, 210}, {u"ッ", 9, 227}, {u"グ", 8, 245},
    {u"し", 9, 262},  {u"て", 8, 279},  {u"や", 7, 296}, {u"☆", 7, 313},
}};

// Ten balls a column; the sixth row starts 12 px lower than the rhythm.
QPoint ballPosition(int n)
{
    const int column = (n - 1) / 10;
    const int row = (n - 1) % 10;
    return {8 + 48 * column, (row < 5 ? 8 : 20) + 48 * row};
}

// The palette's place on the 1024 x 768 screen the windows were laid out
// for, and so its distance from the main window centred there: kept on
// every screen, as far as the screen allows.
const QPoint kLaidOutPlace(740, 203);
const QRect kLaidOutScreen(0, 0, 1024, 768);

QPoint offsetFromMainWindow()
{
    return kLaidOutPlace -
           toQt(engine::centredIn(toEngine(kLaidOutScreen), toEngine(mainwindow::outerSize(false))));
}

} // namespace

TForm3::TForm3(DrawState &state, const PictureSet &pictures, Announcer &announcer, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), state_(state), pictures_(pictures),
      announcer_(announcer)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(phrase::palette());
    setFont(platform::designFont(platform::kGothicFace, 12));
    setFixedSize(250, 497);
    move(kLaidOutPlace);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kPaletteGreen);
    // A draw disables the palette to block its input; it must not grey.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        if (r != QPalette::NoRole)
            colours.setBrush(QPalette::Disabled, r, colours.brush(QPalette::Active, r));
    }
    setPalette(colours);
    setAutoFillBackground(true);

    Bevel1 = new widgets::Bevel(this, QStringLiteral("Bevel1"));
    Bevel1->setGeometry(1, -6, 247, 500);

    for (int n = 1; n <= 43; ++n) {
        auto *ball = new widgets::BallImage(this, paletteBallName(n));
        ball->move(ballPosition(n));
        ball->setCursor(Qt::PointingHandCursor);
        ball->setAutomaticDrag(QString::fromLatin1(runtime::kBallMimeType));
        ball->setAccessibleName(phrase::ball(n));
        imgPic[n] = ball;
    }
    makeBallsChoosable();

    Panel1 = new widgets::Frame(this, QStringLiteral("Panel1"));
    Panel1->setGeometry(200, 152, 40, 339);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    // The labels' face, set once on the panel rather than on each label.
    Panel1->setFont(platform::designFont(platform::kGothicFace, 16));
    for (std::size_t i = 0; i < kPanelText.size(); ++i) {
        auto *label = new widgets::Label(Panel1, QStringLiteral("Label%1").arg(i + 1));
        label->setCaption(QString::fromUtf16(kPanelText[i].caption));
        label->move(kPanelText[i].left, kPanelText[i].top);
        PanelLabels[i] = label;
    }
    makeBallsMarkable();
    connect(&state_, &DrawState::activityChanged, this, [this] { followDraw(); });
    connect(&state_, &DrawState::chosenBallChanged, this,
            [this](int previous, int now) { showSelection(previous, now); });
}

QPoint TForm3::placeBeside(const QRect &screen, const QRect &area)
{
    const engine::PairPlaces places = engine::placePair(
        toEngine(screen), toEngine(area), toEngine(mainwindow::outerSize(false)),
        toEngine(mainwindow::outerSize(true)), toEngine(size()), toEngine(offsetFromMainWindow()));
    move(toQt(places.companion));
    return toQt(places.owner);
}

void TForm3::followDraw()
{
    // Without a word to a screen reader: no one can reach the balls
    // meanwhile, and the flood of 43 balls' states would make it drop the
    // remarks and notices.
    const bool locked = state_.isDrawing();
    if (isEnabled() == !locked)
        return;
    widgets::withoutStateEvents([this, locked] { setEnabled(!locked); });
}

void TForm3::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shown_)
        return; // the palette keeps the balls it received first
    shown_ = true;
    runtime::guarded([this] { FormShow(this); });
    // Where the screen shows the palette before it is drawn (at first, and
    // where a dragged ball has just been), it shows the palette, not black.
    runtime::guarded(
        [this] { picturedUndrawn_ = platform::setUndrawnAreaFrom(this, [this] { return firstPicture(); }); });
}

bool TForm3::mayDrawLater() const
{
    return picturedUndrawn_ || platform::showsWindowsOnlyOnceDrawn();
}

// The palette lives as long as the main window: a close request here is
// one for the program, as the main window's own would be.
void TForm3::closeEvent(QCloseEvent *event)
{
    event->ignore();
    runtime::guarded([this] { state_.requestClose(); });
}

void TForm3::FormShow(QObject *)
{
    for (int n = 1; n <= 43; ++n)
        imgPic[n]->setPicture(pictures_.picture(n));
}
