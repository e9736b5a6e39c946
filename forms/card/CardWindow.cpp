/*
 * Builds the window of the five-line card and keeps it in step with the state, which owns the
 * lines, their verdicts and the prizes. The constructor lays out the widgets, shows the state as
 * it stands and connects to its signals, after which changes arrive as repaints of one line, of
 * the marker or of the whole card. What the user does goes the other way, as calls on the state. A
 * field being typed into is the exception: showLine leaves its text alone while editing_ names it.
 */
#include "forms/card/CardWindow.h"
#include "forms/QtGeometry.h"

#include "engine/WindowPlacement.h"
#include "forms/Phrasebook.h"
#include "forms/card/CardLineField.h"
#include "forms/check/ResultsCheckView.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "platform/Fonts.h"
#include "runtime/ErrorGuard.h"
#include "widgets/PushButton.h"
#include "widgets/QuietStates.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Room between the card and the windows it stands beside.
constexpr int kGap = 8;

// Every number takes two digits, 3 becoming "03", so a line is 22 characters long: six times two
// digits and five gaps of two blanks. The fields' minimum width in buildLayout is measured on the
// same pattern.
QString shownNumbers(const engine::Line &line)
{
    QStringList numbers;
    for (int n : line)
        numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    // Two blanks apart, room for the rings of a checked line.
    return numbers.join(QStringLiteral("  "));
}

} // namespace

CardWindow::CardWindow(DrawState &state, Announcer &announcer, QWidget *parent)
    : QWidget(parent, Qt::Tool), state_(state), announcer_(announcer)
{
    setObjectName(QStringLiteral("cardWindow"));
    setWindowTitle(QStringLiteral("申込カード"));
    setAccessibleName(phrase::card());
    // Set before buildLayout, whose minimum widths are measured with the font the child widgets
    // take from this window.
    setFont(platform::designFont(platform::kGothicFace, 14));
    buildLayout();
    buildMenu();
    showAllLines();
    connect(&state_, &DrawState::cardLineChanged, this, [this](int index) {
        runtime::guarded([&] {
            showLine(index);
            showCost();
            showPrizeTotal();
        });
    });
    connect(&state_, &DrawState::cardChecked, this, runtime::guard([this] { showAllLines(); }));
    connect(&state_, &DrawState::cardCurrentChanged, this, runtime::guard([this] { showCurrent(); }));
    connect(&state_, &DrawState::cardFilled, this, [this](const std::vector<int> &filled, int wanted) {
        runtime::guarded([&] { tellFilled(filled, wanted); });
    });
    connect(&state_, &DrawState::frameShown, this, runtime::guard([this] { showFrame(); }));
    // The frames wrote passing numbers into the fields, so the state's own lines are put back once
    // the flicker ends.
    connect(&state_, &DrawState::flickerEnded, this, runtime::guard([this] { showAllLines(); }));
    connect(&state_, &DrawState::activityChanged, this, runtime::guard([this] { followActivity(); }));
}

void CardWindow::buildLayout()
{
    auto *lines = new QGridLayout;
    lines->setHorizontalSpacing(6);
    lines->setVerticalSpacing(2);
    for (int i = 0; i < engine::kCardLines; ++i) {
        const QString letter(QChar(engine::lineLetter(i)));
        auto *label = new QLabel(letter, this);
        label->setObjectName(QStringLiteral("letter%1").arg(letter));
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("▶ W")));
        letters_[static_cast<std::size_t>(i)] = label;

        auto *field = new CardLineField(this);
        field->setObjectName(QStringLiteral("line%1").arg(letter));
        field->setReadOnly(true);
        field->setMinimumWidth(
            field->fontMetrics().horizontalAdvance(QStringLiteral("00  00  00  00  00  00")) + 24);
        field->setPlaceholderText(QStringLiteral("（空き）"));
        // The card's own menu, but for the typing's while a line is edited.
        field->setContextMenuPolicy(Qt::NoContextMenu);
        // Said instead of the placeholder, which a screen reader takes for
        // the description when there is none.
        field->setAccessibleDescription(phrase::cardLineKeys());
        field->installEventFilter(this);
        // No buddy: a screen reader would call the field by the letter
        // beside it ("▶ A") instead of its own name, the line as it stands.
        fields_[static_cast<std::size_t>(i)] = field;

        auto *clear = new widgets::PushButton(QStringLiteral("取消"), this);
        clear->setObjectName(QStringLiteral("clear%1").arg(letter));
        clear->setAccessibleName(phrase::cardLineCleared(i));
        connect(clear, &QPushButton::clicked, this, runtime::guard([this, i] { clearLine(i); }));
        clearButtons_[static_cast<std::size_t>(i)] = clear;

        // Its tier once the card was checked, with room for the largest
        // amount from the start: the card is placed for the size it opens with.
        auto *verdict = new QLabel(this);
        verdict->setObjectName(QStringLiteral("verdict%1").arg(letter));
        verdict->setMinimumWidth(
            verdict->fontMetrics().horizontalAdvance(QStringLiteral("1等 999,999,999円")));
        verdicts_[static_cast<std::size_t>(i)] = verdict;

        // The reason a typed line was refused, under it.
        auto *fault = new QLabel(this);
        fault->setObjectName(QStringLiteral("fault%1").arg(letter));
        QPalette red = fault->palette();
        red.setColor(QPalette::WindowText, QColor(192, 0, 0));
        fault->setPalette(red);
        fault->hide();
        faults_[static_cast<std::size_t>(i)] = fault;

        lines->addWidget(label, 2 * i, 0);
        lines->addWidget(field, 2 * i, 1);
        lines->addWidget(clear, 2 * i, 2);
        lines->addWidget(verdict, 2 * i, 3);
        // Each card line takes two grid rows, the even one for its widgets and the odd one for its
        // fault, which spans columns 1 to 3. Line C, at index 2, has rows 4 and 5.
        lines->addWidget(fault, 2 * i + 1, 1, 1, 3);
    }

    drawAllButton_ = new widgets::PushButton(QStringLiteral("まとめて当てる"), this);
    drawAllButton_->setObjectName(QStringLiteral("drawAll"));
    drawAllButton_->setAccessibleName(phrase::drawAllButton());
    connect(drawAllButton_, &QPushButton::clicked, this, runtime::guard([this] { drawAllLines(); }));
    checkButton_ = new widgets::PushButton(QStringLiteral("当せん確認…"), this);
    checkButton_->setObjectName(QStringLiteral("checkResults"));
    checkButton_->setAccessibleName(phrase::resultsCheck());
    connect(checkButton_, &QPushButton::clicked, this, runtime::guard([this] { openCheckView(); }));
    // As wide as they will ever be, as the verdicts are.
    cost_ = new QLabel(this);
    cost_->setObjectName(QStringLiteral("cost"));
    cost_->setMinimumWidth(cost_->fontMetrics().horizontalAdvance(QStringLiteral("5口 1,000円")));
    prizeTotal_ = new QLabel(this);
    prizeTotal_->setObjectName(QStringLiteral("prizeTotal"));
    // Ten digits hold the largest sum the verdict column has room for: five lines of 999,999,999
    // make 4,999,999,995.
    prizeTotal_->setMinimumWidth(
        prizeTotal_->fontMetrics().horizontalAdvance(QStringLiteral("当せん金 9,999,999,999円")));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(drawAllButton_);
    bottom->addWidget(checkButton_);
    bottom->addStretch();
    bottom->addWidget(cost_);
    bottom->addWidget(prizeTotal_);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);

    auto *all = new QVBoxLayout(this);
    all->addLayout(lines);
    all->addLayout(bottom);
    all->addWidget(note_);
    // The window follows the layout's size hint: the user cannot resize it, and it grows by itself
    // when a hidden fault is shown.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Down the lines, each with its 取消, then the buttons.
    QWidget *previous = nullptr;
    for (int i = 0; i < engine::kCardLines; ++i) {
        for (QWidget *w : {static_cast<QWidget *>(fields_[static_cast<std::size_t>(i)]),
                           static_cast<QWidget *>(clearButtons_[static_cast<std::size_t>(i)])}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, drawAllButton_);
    setTabOrder(drawAllButton_, checkButton_);
}

// Rings, verdict, button and spoken name are renewed even for the line being edited; only the
// field's text is held back, which is why that test comes last. An empty or unchecked line gets
// blank rings and no verdict, which wipes those of an earlier check.
void CardWindow::showLine(int index)
{
    CardLineField *field = lineField(index);
    QLabel *verdictShown = verdicts_[static_cast<std::size_t>(index)];
    const std::optional<engine::Verdict> &verdict = state_.verdictOf(index);
    const std::optional<engine::Line> &line = state_.card().line(index);
    std::array<CardLineField::Ring, 6> rings{};
    QString verdictText;
    QString name = line ? phrase::cardLine(index, *line) : phrase::cardLineEmpty(index);
    if (line && verdict) {
        // With 03 09 21 33 38 42 and all but 42 matched, five positions become Matched and, if
        // bonusCounts is set, the sixth becomes Bonus. The else branch looks at no number, so it
        // relies on bonusCounts being set only where a single number is left unmatched; otherwise
        // all the unmatched ones would be ringed.
        for (std::size_t k = 0; k < rings.size(); ++k) {
            const int n = (*line)[k];
            if (verdict->matched.contains(n))
                rings[k] = CardLineField::Ring::Matched;
            else if (verdict->bonusCounts)
                rings[k] = CardLineField::Ring::Bonus; // the one number not among the six
        }
        const std::optional<std::int64_t> prize = state_.prizeOf(index);
        verdictText = verdict->won() ? QStringLiteral("%1等").arg(verdict->tier) : QStringLiteral("はずれ");
        if (verdict->won() && prize)
            verdictText += QStringLiteral(" %1円").arg(QString::fromStdString(engine::groupedYen(*prize)));
        // The verdict phrase is joined to the name without its first two characters, so this cut
        // must change with any change to how lineVerdict begins.
        name += QStringLiteral("。") + phrase::lineVerdict(index, verdict->tier, prize).mid(2);
    }
    verdictShown->setText(verdictText);
    field->setRings(rings);
    clearButtons_[static_cast<std::size_t>(index)]->setEnabled(line.has_value() && state_.isIdle());
    field->setAccessibleName(name);
    if (editing_ == index)
        return;
    field->setText(line ? shownNumbers(*line) : QString());
}

void CardWindow::showAllLines()
{
    for (int i = 0; i < engine::kCardLines; ++i)
        showLine(i);
    showCurrent();
    showCost();
    showPrizeTotal();
}

// With no total the label is emptied but not hidden, so its minimum width stays in the layout and
// the card keeps its size.
void CardWindow::showPrizeTotal()
{
    const std::optional<std::int64_t> total = state_.totalPrize();
    prizeTotal_->setText(
        total ? QStringLiteral("当せん金 %1円").arg(QString::fromStdString(engine::groupedYen(*total)))
              : QString());
    prizeTotal_->setAccessibleName(total ? phrase::prizeTotal(*total) : QString());
}

// Made on first use and then kept, so numbers typed earlier are still there at the next opening.
// This window has to be its parent: the view watches its parent for activation and hands the
// keyboard back to it.
void CardWindow::openCheckView()
{
    if (!checkView_)
        checkView_ = new ResultsCheckView(state_, announcer_, this);
    checkView_->open();
}

// Rewrites all the letters, which also takes the marker off the line that had it. A negative
// current line matches none, and no marker is shown.
void CardWindow::showCurrent()
{
    const int current = state_.card().current();
    for (int i = 0; i < engine::kCardLines; ++i) {
        const QString letter(QChar(engine::lineLetter(i)));
        letters_[static_cast<std::size_t>(i)]->setText(i == current ? QStringLiteral("▶ ") + letter : letter);
    }
}

void CardWindow::showCost()
{
    const int filled = state_.card().filledCount();
    const QString yen = QString::fromStdString(engine::groupedYen(state_.card().cost()));
    cost_->setText(QStringLiteral("%1口 %2円").arg(filled).arg(yen));
    cost_->setAccessibleName(phrase::cardCost(filled, yen));
}

void CardWindow::showFrame()
{
    // The lines being drawn flicker with the main window's slots, without a
    // word to a screen reader: it would read every frame out of the line
    // with the keyboard, and her closing remark would wait behind them all.
    // The lines are told once drawn.
    const std::vector<engine::Line> &frame = state_.frameLines();
    // The two lists run in parallel: frame[i] is for line filling[i]. With filling holding 1 and
    // 3, the first frame line goes to B and the second to D. The shorter list ends the loop, so
    // neither is read past its end.
    const std::vector<int> &filling = state_.linesBeingFilled();
    widgets::withoutAccessibilityEvents([&] {
        for (std::size_t i = 0; i < filling.size() && i < frame.size(); ++i)
            fields_[static_cast<std::size_t>(filling[i])]->setText(shownNumbers(frame[i]));
    });
}

void CardWindow::followActivity()
{
    const bool idle = state_.isIdle();
    drawAllButton_->setEnabled(!state_.isDrawing());
    for (int i = 0; i < engine::kCardLines; ++i)
        clearButtons_[static_cast<std::size_t>(i)]->setEnabled(idle && state_.card().isFilled(i));
    // Typing is given up as soon as the state is busy, since showFrame writes into the fields
    // without looking at editing_.
    if (!idle && editing_ >= 0)
        cancelEditing();
}

// Where four lines were wanted and two were filled, the note gives the 2. A draw that filled all
// it was asked for says nothing and clears a note left from before.
void CardWindow::tellFilled(const std::vector<int> &filled, int wanted)
{
    if (static_cast<int>(filled.size()) < wanted)
        tell(
            QStringLiteral("しるしに合う別の組み合わせが足りないので、%1行だけ埋めました").arg(filled.size()),
            phrase::cardShortOfLines(static_cast<int>(filled.size())));
    else
        note_->clear();
}

void CardWindow::drawAllLines()
{
    if (state_.card().isFull())
        tell(QStringLiteral("空いている行がありません"), phrase::cardFull());
    else
        state_.startDrawAll();
}

void CardWindow::tell(const QString &shown, const QString &heard)
{
    note_->setText(shown);
    announcer_.say(heard);
}

// Places the card on its first opening only, so later openings leave it where the user moved it;
// taken and frame go unused from then on.
void CardWindow::open(const std::vector<QRect> &taken, const QMargins &frame)
{
    state_.setCardOpen(true);
    if (!placed_) {
        placed_ = true;
        // The card has not been shown yet, and the placing below is reckoned from the size its
        // layout gives it here.
        adjustSize();
        const QScreen *on = screen();
        // With room for the one fault that shows under a line being typed
        // into, where the screen has it: the card grows by that line.
        const QSize outer = size().grownBy(frame);
        const QSize tallest = outer + QSize(0, faults_[0]->sizeHint().height() + layout()->spacing());
        std::vector<engine::Rect> rects;
        for (const QRect &r : taken)
            rects.push_back(toEngine(r));
        const engine::Rect area = toEngine(on->availableGeometry());
        // The corner from placeClearOfAll counts only if a card of that size there lies wholly on
        // the screen and overlaps none of the taken windows; otherwise there is no place.
        const auto clearPlace = [&](const QSize &size) -> std::optional<QPoint> {
            const QPoint corner = toQt(engine::placeClearOfAll(area, rects, toEngine(size), kGap));
            const QRect place(corner, size);
            const bool clear =
                on->availableGeometry().contains(place) &&
                std::none_of(taken.begin(), taken.end(), [&](const QRect &r) { return r.intersects(place); });
            return clear ? std::optional(corner) : std::nullopt;
        };
        // The tall size is tried first; without a clear place for it, the corner for the plain
        // size is taken untested. The corner is that of the outer frame while setGeometry wants
        // the inside, so the frame is added: corner (100, 50) with 4 on the left and 30 on top
        // gives (104, 80).
        const QPoint corner =
            clearPlace(tallest).value_or(toQt(engine::placeClearOfAll(area, rects, toEngine(outer), kGap)));
        // Placed by the window itself: a utility window's frame corner is not
        // taken as its place by every window manager.
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    }
    show();
    raise();
    activateWindow();
    // With a negative current line the keyboard goes to line A.
    const int current = state_.card().current();
    lineField(current >= 0 ? current : 0)->setFocus(Qt::OtherFocusReason);
}

// For closing from the program: hide() sends no close event, so closedByUser is not emitted.
// Typing is given up first, while the state still counts the card as open.
void CardWindow::closeCard()
{
    cancelEditing();
    state_.setCardOpen(false);
    hide();
}

void CardWindow::closeEvent(QCloseEvent *event)
{
    // Accepted outside the guard, so the window closes whatever becomes of the work after it. The
    // signal comes last, when the state already has the card as closed.
    event->accept();
    runtime::guarded([this] {
        cancelEditing();
        state_.setCardOpen(false);
        emit closedByUser();
    });
}
