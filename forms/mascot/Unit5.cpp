#include "forms/mascot/Unit5.h"

#include "forms/main/Unit1.h"
#include "platform/ErrorGuard.h"
#include "platform/Fonts.h"
#include "platform/Wait.h"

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

struct Cell {
    const char16_t *text;
    int left;
    int top;
    bool vertical; // a full stop set as in vertical writing, at the upper right
};

// One character of a message in its 16 x 16 cell.
class CharCell : public QWidget {
public:
    CharCell(QWidget *parent, const Cell &cell)
        : QWidget(parent), text_(QString::fromUtf16(cell.text)), vertical_(cell.vertical)
    {
        setGeometry(cell.left, cell.top, 16, 16);
        setFont(platform::designFont(platform::kMinchoFace, 16));
        setEnabled(false);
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

// The seven messages, a cell per character (left, top within the panel).
const std::array<std::vector<Cell>, 7> kMessages{{
    {{u"え", 8, 15, false},
     {u"え", 8, 34, false},
     {u"の", 8, 53, false},
     {u"が", 8, 73, false},
     {u"来", 8, 92, false},
     {u"ま", 8, 111, false},
     {u"す", 8, 130, false},
     {u"よ", 8, 149, false},
     {u"う", 8, 169, false},
     {u"に", 8, 188, false},
     {u"。", 18, 204, true}},
    {{u"そ", 8, 15, false},
     {u"こ", 8, 34, false},
     {u"そ", 8, 53, false},
     {u"こ", 8, 73, false},
     {u"や", 8, 92, false},
     {u"ね", 8, 111, false},
     {u"ぇ", 12, 130, false},
     {u"。", 18, 148, true}},
    {{u"こ", 7, 15, false},
     {u"れ", 7, 34, false},
     {u"、", 20, 43, false},
     {u"い", 7, 62, false},
     {u"け", 7, 81, false},
     {u"る", 7, 100, false},
     {u"か", 7, 120, false},
     {u"も", 7, 139, false},
     {u"。", 18, 158, true}},
    {{u"し", 8, 15, false},
     {u"っ", 11, 30, false},
     {u"か", 8, 53, false},
     {u"り", 8, 72, false},
     {u"し", 8, 90, false},
     {u"い", 8, 109, false},
     {u"や", 8, 128, false},
     {u"！", 8, 147, false}},
    {{u"目", 8, 15, false},
     {u"ま", 8, 34, false},
     {u"わ", 8, 53, false},
     {u"っ", 9, 69, false},
     {u"て", 8, 92, false},
     {u"き", 8, 111, false},
     {u"た", 8, 130, false},
     {u"。", 18, 148, true}},
    {{u"ひ", 8, 15, false},
     {u"ょ", 8, 34, false},
     {u"っ", 8, 53, false},
     {u"と", 8, 73, false},
     {u"し", 8, 92, false},
     {u"て", 8, 111, false},
     {u"?!", 8, 129, false}},
    {{u"こ", 8, 15, false},
     {u"ん", 8, 34, false},
     {u"な", 8, 53, false},
     {u"ん", 8, 73, false},
     {u"要", 8, 92, false},
     {u"ら", 8, 111, false},
     {u"ん", 8, 127, false},
     {u"ワ", 8, 147, false},
     {u"。", 16, 173, true}},
}};

const std::array<const char16_t *, 7> kMessageTexts{
    u"ええのが来ますように。", u"そこそこやねぇ。", u"これ、いけるかも。", u"しっかりしいや！",
    u"目まわってきた。",       u"ひょっとして?!",   u"こんなん要らんワ。"};

} // namespace

TformQumboSpk::TformQumboSpk(QWidget *parent)
    : MascotWindow(QStringLiteral("formQumboSpk"), QStringLiteral("qumbo_speak"), parent)
{
    // A click on the picture goes to the window, which ignores it. Letting
    // the clicks through, rather than disabling the label, keeps the picture
    // in its colours: a disabled label draws its picture greyed out.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < 7; ++i) {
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
        panel->setAccessibleName(QString::fromUtf16(kMessageTexts[i]));
        for (const Cell &cell : kMessages[i])
            new CharCell(panel, cell);
        panel->hide();
        Panels[i] = panel;
    }
    std::tie(Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7) =
        std::tuple(Panels[0], Panels[1], Panels[2], Panels[3], Panels[4], Panels[5], Panels[6]);

    PanelTop = 1;
    PanelLeft = 233;
}

void TformQumboSpk::say(Message message, const QString &andThen)
{
    QWidget *panel = panelOf(message);
    QString words = panel->accessibleName();
    if (!andThen.isEmpty())
        words += QLatin1Char(' ') + andThen;
    setAccessibleDescription(words);
    panel->setVisible(true);
    ShowModal();
}

void TformQumboSpk::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    platform::guarded([this] { FormHide(this); });
}

void TformQumboSpk::mousePressEvent(QMouseEvent *event)
{
    platform::guarded([this] { FormClick(this); });
    event->accept();
}

void TformQumboSpk::FormShow(QObject *)
{
    move(Form1->pos() + QPoint(130, -210));
    for (QWidget *panel : Panels)
        panel->move(PanelLeft, PanelTop);
    Timer1->start(platform::scaledMs(kDisplayMs));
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
    done(QDialog::Rejected);
}
