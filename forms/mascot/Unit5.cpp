#include "forms/mascot/Unit5.h"

#include "forms/Phrasebook.h"
#include "forms/main/SlotLayout.h"
#include "platform/Fonts.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Wait.h"
#include "widgets/QuietStates.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <vector>

TformQumboSpk *formQumboSpk = nullptr;

namespace {

const QColor kBalloonColor(246, 205, 139);

// The six slots and their numbers, which her remarks comment on: left in
// sight wherever the screen has room for her elsewhere.
const QRect kSlotsInMainWindow(kLabelLefts[0], kSlotImageTop - 2, kImageLefts[5] + 42 - kLabelLefts[0],
                               kSlotLabelTop + 20 - (kSlotImageTop - 2));

// Where a message's character sits in its panel.
struct CellPlace {
    int left;
    int top;
    bool vertical; // a full stop set as in vertical writing, at the upper right
};

// One character of a message in its 16 x 16 cell.
class CharCell : public QWidget {
public:
    CharCell(QWidget *parent, const QString &text, const CellPlace &cell)
        : QWidget(parent), text_(text), vertical_(cell.vertical)
    {
        // Its face and its disabled state are its panel's.
        setGeometry(cell.left, cell.top, 16, 16);
        setAccessibleName(text_);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kBalloonColor);
        painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        painter.setFont(font());
        const QFontMetrics metrics(font());
        if (!vertical_) {
            painter.drawText(0, metrics.ascent(), text_);
            return;
        }
        // The vertical form of a full stop sits in the upper right of its
        // cell: move the glyph's ink there. Some cells reach past their
        // panel's right edge, so the ink keeps to the part that shows.
        const QRect ink = metrics.tightBoundingRect(text_);
        const int shownWidth = std::min(width(), parentWidget()->width() - x());
        const int left = shownWidth - kInkMargin - ink.width() - ink.left();
        const int top = kInkMargin - ink.top();
        painter.drawText(left, top, text_);
    }

private:
    static constexpr int kInkMargin = 2;
    QString text_;
    bool vertical_;
};

// Where each message's characters sit (left, top within the panel), in the
// order of the phrasebook's cells.
const std::array<std::vector<CellPlace>, phrase::kRemarkCount> kPlaces{{
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {8, 73, false},
     {8, 92, false},
     {8, 111, false},
     {8, 130, false},
     {8, 149, false},
     {8, 169, false},
     {8, 188, false},
     {18, 204, true}},
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {8, 73, false},
     {8, 92, false},
     {8, 111, false},
     {12, 130, false},
     {18, 148, true}},
    {{7, 15, false},
     {7, 34, false},
     {20, 43, false},
     {7, 62, false},
     {7, 81, false},
     {7, 100, false},
     {7, 120, false},
     {7, 139, false},
     {18, 158, true}},
    {{8, 15, false},
     {11, 30, false},
     {8, 53, false},
     {8, 72, false},
     {8, 90, false},
     {8, 109, false},
     {8, 128, false},
     {8, 147, false}},
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {9, 69, false},
     {8, 92, false},
     {8, 111, false},
     {8, 130, false},
     {18, 148, true}},
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {8, 73, false},
     {8, 92, false},
     {8, 111, false},
     {8, 129, false}},
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {8, 73, false},
     {8, 92, false},
     {8, 111, false},
     {8, 127, false},
     {8, 147, false},
     {16, 173, true}},
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {8, 72, false},
     {20, 81, false},
     {12, 100, false},
     {8, 119, false},
     {8, 138, false},
     {8, 157, false}},
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {8, 72, false},
     {8, 91, false},
     {8, 110, false},
     {8, 129, false},
     {8, 148, false}},
    {{8, 15, false},
     {8, 34, false},
     {11, 49, false},
     {8, 72, false},
     {8, 91, false},
     {8, 110, false},
     {8, 129, false},
     {18, 147, true}},
    {{8, 15, false},
     {8, 34, false},
     {8, 53, false},
     {8, 72, false},
     {8, 91, false},
     {8, 110, false},
     {18, 128, true}},
}};

} // namespace

TformQumboSpk::TformQumboSpk(const QWidget &mainWindow, Announcer &announcer, QWidget *parent)
    : MascotWindow(QStringLiteral("formQumboSpk"), QStringLiteral("qumbo_speak"), mainWindow, announcer,
                   parent)
{
    // A click on the picture goes to the window, which ignores it. Letting
    // the clicks through, rather than disabling the label, keeps the picture
    // in its colours: a disabled label draws its picture greyed out.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont cellFont = platform::designFont(platform::kMinchoFace, 16);
    for (int i = 0; i < phrase::kRemarkCount; ++i) {
        auto *panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // Side by side, out of the balloon, while none shows: each showing
        // moves them all into it.
        panel->setGeometry(8 + 34 * i, 20, 30, 228);
        panel->setAutoFillBackground(true);
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window, kBalloonColor);
        panel->setPalette(colours);
        panel->setEnabled(false);
        // Set once here for all its cells rather than on each of them.
        panel->setFont(cellFont);
        // Drawn and heard from one entry: the balloon draws its cells, a
        // screen reader says it in kana.
        const phrase::Remark &remark = phrase::remark(i);
        Q_ASSERT(remark.cells.size() == static_cast<qsizetype>(kPlaces[i].size()));
        panel->setAccessibleName(remark.spoken);
        // Its characters come with its first showing: eleven panels of
        // them would be a hundred widgets made before the main window shows.
        panel->hide();
        Panels[i] = panel;
    }
    std::tie(Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7) =
        std::tuple(Panels[0], Panels[1], Panels[2], Panels[3], Panels[4], Panels[5], Panels[6]);

    PanelTop = 1;
    PanelLeft = 233;
}

QWidget *TformQumboSpk::panelOf(Message message)
{
    const auto index = static_cast<std::size_t>(message);
    QWidget *panel = Panels[index];
    if (panel->children().isEmpty()) {
        const phrase::Remark &remark = phrase::remark(static_cast<int>(index));
        for (std::size_t k = 0; k < kPlaces[index].size(); ++k)
            new CharCell(panel, remark.cells[static_cast<qsizetype>(k)], kPlaces[index][k]);
    }
    return panel;
}

void TformQumboSpk::say(Message message, const QString &andThen)
{
    QWidget *panel = panelOf(message);
    widgets::withoutAccessibilityEvents([&] {
        setAccessibleDescription(phrase::remarkWith(panel->accessibleName(), andThen));
        panel->setVisible(true);
    });
    appear();
}

void TformQumboSpk::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    runtime::guarded([this] { FormHide(this); });
}

void TformQumboSpk::mousePressEvent(QMouseEvent *event)
{
    runtime::guarded([this] { FormClick(this); });
    event->accept();
}

void TformQumboSpk::FormShow(QObject *)
{
    placeBesideMainWindow({130, -210}, kSlotsInMainWindow);
    for (QWidget *panel : Panels)
        panel->move(PanelLeft, PanelTop);
    Timer1->start(runtime::scaledMs(kDisplayMs));
}

void TformQumboSpk::FormHide(QObject *)
{
    for (QWidget *panel : Panels)
        panel->hide();
}

void TformQumboSpk::FormClick(QObject *) {}

void TformQumboSpk::Timer1Timer(QObject *)
{
    Timer1->stop();
    disappear(QDialog::Rejected);
}
