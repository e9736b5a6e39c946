/*
 * Runs the draw, the fixed slots, the marks and the card behind the windows, which learn of
 * changes through signals. activity_ decides what is accepted at a given moment. A draw goes from
 * the opening remark through the flicker to the closing remark and back to idle, moved on by the
 * mascot's finished signal and by the frame timer. Fixes and marks are joined into one set of
 * rules, and a new fix or a changed mark is kept only if those rules still leave a line to draw.
 */
#include "forms/state/DrawState.h"

#include "engine/Combinations.h"
#include "engine/FixingRules.h"
#include "forms/Phrasebook.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Prompt.h"
#include "runtime/Wait.h"

#include <QStringList>

#include <algorithm>

namespace {

// A full run of 50 frames takes about 3.3 seconds at this pace, before scaling.
constexpr int kFrameMs = 66;

// The closing remark for a random value 0..9: 40 %, 30 %, then 10 % each.
Message closingRemark(int r)
{
    if (r <= 3)
        return Message::SoSo;
    if (r <= 6)
        return Message::MightWin;
    if (r == 7)
        return Message::BuckUp;
    if (r == 8)
        return Message::Dizzy;
    return Message::CouldItBe;
}

} // namespace

DrawState::DrawState(std::uint32_t seed, Mascot &mascot, runtime::Prompt &prompt, QObject *parent)
    : QObject(parent), mascot_(mascot), prompt_(prompt), lineRandom_(seed)
{
    // Refusals and closing remarks draw from Random, lines from lineRandom_. Both start from the
    // same seed but run apart, so a refused drop does not shift the lines that follow.
    Random.seed(seed);
    // Each frame starts the timer for the next one, so the run stops by itself once nextFrame
    // returns without starting it.
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, runtime::guard([this] { nextFrame(); }));
    connect(&mascot_, &Mascot::finished, this, runtime::guard([this] { mascotFinished(); }));
}

bool DrawState::isDrawing() const
{
    return activity_ == Activity::OpeningRemark || activity_ == Activity::Flicker ||
           activity_ == Activity::ClosingRemark;
}

// Flicker is not listed, though isDrawing() counts it: a close request need not wait for the
// flicker to end, while edits must still be kept out. That is why the editing methods test both.
bool DrawState::blocksInput() const
{
    switch (activity_) {
    case Activity::Greeting:
    case Activity::OpeningRemark:
    case Activity::ClosingRemark:
    case Activity::Refusal:
    case Activity::Reaction:
    case Activity::Closing:
        return true;
    default:
        return false;
    }
}

void DrawState::setActivity(Activity activity)
{
    if (activity_ == activity)
        return;
    // Set before the signal, so handlers that ask isDrawing() get the new answer.
    activity_ = activity;
    emit activityChanged(activity);
}

// --- Fixing numbers

bool DrawState::IsNumberAllowedAt(std::int32_t n) const
{
    return engine::IsNumberAllowedAt(Table, SlotBeingFixed, n);
}

// Fixes a free slot or releases a fixed one, and returns whether the flag changed. It does not
// store the number; offerBall does that once this has succeeded.
bool DrawState::ToggleSlotFix(std::int32_t number, int slotIndex)
{
    // SlotBeingFixed and fixingSlot count slots from 1, the table's flags from 0.
    const int s = slotIndex + 1;
    SlotBeingFixed = s;
    // releaseSlot passes -1, which skips this check.
    if (number > 0 && !IsNumberAllowedAt(number)) {
        prompt_.beep(runtime::BeepKind::Error);
        prompt_.showMessage(QStringLiteral(" その番号は、ちょっと..  ダメ"));
        return false;
    }
    if (Table.isFixed(slotIndex)) {
        Table.FixedFlags[slotIndex] = 0;
        return true;
    }
    emit fixingSlot(s);
    // Counted before this slot's own flag is set. With four slots fixed the count is 4 and a fifth
    // is let through; with five it is refused. After a success the count is therefore one behind,
    // and beginDraw takes it again.
    Table.FixedCount = Table.countFixed();
    if (Table.FixedCount > 4) {
        prompt_.beep(runtime::BeepKind::Error);
        prompt_.showMessage(QStringLiteral("そんなイッパイ固めたらダメ"));
        return false;
    }
    // The marks must still leave a line to draw.
    engine::LineRules rules = lineRules();
    // The slot's flag is still 0, so lineRules() gave it as free; the number is tried on this copy
    // and the table stays as it was if no line is left.
    rules.fixed[slotIndex] = number;
    if (!drawableOrSaid(rules))
        return false;
    Table.FixedFlags[slotIndex] = 1;
    return true;
}

engine::LineRules DrawState::lineRules() const
{
    engine::LineRules rules;
    // Releasing a slot clears its flag but leaves its old number in the table, so the flag decides
    // and 0 stands for a free position.
    for (int p = 0; p < engine::kPositions; ++p)
        rules.fixed[p] = Table.isFixed(p) ? Table.FixedNumbers[p] : 0;
    rules.required = required_;
    rules.excluded = excluded_;
    return rules;
}

namespace {

// Why no line can be drawn, in a few words of hers.
QString noLineWords(const engine::LineCheck &check)
{
    switch (check.reason) {
    case engine::NoLineReason::TooManyChosen:
        return QStringLiteral(" そんなイッパイ入れたら、6つに収まらへんで");
    case engine::NoLineReason::TooFewLeft:
        return QStringLiteral(" そんなに外したら、6つも残らへんがな");
    case engine::NoLineReason::FixedExcluded:
        return QStringLiteral(" %1番は「入れない」と固めるのと、両方はムリやで").arg(check.number);
    case engine::NoLineReason::RequiredExcluded:
        return QStringLiteral(" %1番を入れるのと入れないのと、両方はムリやで").arg(check.number);
    case engine::NoLineReason::RequiredHasNoPlace:
        return QStringLiteral(" %1番は、固めた番号の並びに入るとこがあらへん").arg(check.number);
    default:
        return QStringLiteral(" それやと、当てる番号があらへんがな");
    }
}

} // namespace

// Changes nothing itself: callers hand in rules they have not yet adopted, and adopt them only on
// true. On false the user has already been told why.
bool DrawState::drawableOrSaid(const engine::LineRules &rules)
{
    const engine::LineCheck check = engine::checkRules(rules);
    if (check.drawable())
        return true;
    prompt_.beep(runtime::BeepKind::Error);
    prompt_.showMessage(noLineWords(check));
    return false;
}

Mark DrawState::markOf(int n) const
{
    if (required_.contains(n))
        return Mark::Include;
    if (excluded_.contains(n))
        return Mark::Exclude;
    return Mark::None;
}

// Returns true without a signal when the ball already has the mark. A change is worked out on a
// copy of the rules, so a refusal leaves both sets untouched.
bool DrawState::setMark(int n, Mark mark)
{
    if (n < 1 || n > engine::kHighestBall || isDrawing() || blocksInput())
        return false;
    if (markOf(n) == mark)
        return true;
    engine::LineRules rules = lineRules();
    // Taken out of both sets first, so a ball going from Include to Exclude does not clash with
    // its own old mark and is never in both.
    rules.required.remove(n);
    rules.excluded.remove(n);
    if (mark == Mark::Include)
        rules.required.add(n);
    else if (mark == Mark::Exclude)
        rules.excluded.add(n);
    if (!drawableOrSaid(rules))
        return false;
    required_ = rules.required;
    excluded_ = rules.excluded;
    emit marksChanged(n);
    return true;
}

// Needs no check for a drawable line, because dropping marks can only allow more lines. The 0 in
// the signal means every ball.
void DrawState::clearMarks()
{
    if (isDrawing() || blocksInput() || !hasMarks())
        return;
    required_ = {};
    excluded_ = {};
    emit marksChanged(0);
}

bool DrawState::RefusesDrop()
{
    // One remainder in 50, so about 2 % of drops. Each call also uses up a number from Random.
    return Random.next() % 50 == 0;
}

bool DrawState::offerBall(int slotIndex, std::int32_t ballNumber)
{
    // A drop is judged as things stand when it lands: during a draw, a
    // remark, a presentation or the close nothing takes a ball, nor does a
    // fixed slot.
    if (!isIdle() || slotIndex < 0 || slotIndex >= engine::kPositions || Table.isFixed(slotIndex))
        return false;
    if (RefusesDrop()) {
        prompt_.beep(runtime::BeepKind::Warning);
        // Set before the mascot speaks, so that its finished signal finds Refusal and returns the
        // state to idle.
        setActivity(Activity::Refusal);
        mascot_.say(Message::Refusal);
        return false;
    }
    if (!ToggleSlotFix(ballNumber, slotIndex))
        return false;
    // Stored before slotChanged, so a handler that reads the table finds the new number.
    Table.FixedNumbers[slotIndex] = ballNumber;
    emit slotChanged(slotIndex);
    return true;
}

bool DrawState::releaseSlot(int slotIndex)
{
    if (isDrawing() || blocksInput() || slotIndex < 0 || slotIndex >= engine::kPositions ||
        !Table.isFixed(slotIndex))
        return false;
    if (!ToggleSlotFix(-1, slotIndex))
        return false;
    emit slotChanged(slotIndex);
    return true;
}

// 0 lets go of the ball. The signal carries the previous ball too, so the palette can take the
// ring off one and put it on the other.
void DrawState::chooseBall(int n)
{
    if (n == chosenBall_)
        return;
    const int previous = chosenBall_;
    chosenBall_ = n;
    emit chosenBallChanged(previous, n);
}

// --- The draw

bool DrawState::startDraw()
{
    if (!isIdle())
        return false;
    return beginDraw(false);
}

bool DrawState::startDrawAll()
{
    if (!isIdle() || !cardOpen_ || card_.isFull())
        return false;
    return beginDraw(true);
}

bool DrawState::beginDraw(bool everyEmptyLine)
{
    // Every line that keeps the fixes and the marks is counted, and drawn
    // with equal chance; while the card takes the pick, among those that
    // differ from its other lines.
    lines_.emplace(lineRules());
    planCardDraw(everyEmptyLine);
    const std::int64_t left = engine::linesLeft(*lines_, avoid_);
    // Refused before drawStarting and before any change of activity, so the windows have nothing
    // to undo.
    if (!linesBeingFilled_.empty() && left == 0) {
        linesBeingFilled_.clear();
        avoid_.clear();
        prompt_.beep(runtime::BeepKind::Error);
        prompt_.showMessage(QStringLiteral(" しるしに合う番号は、もう全部カードにあるがな"));
        return false;
    }
    // With four empty lines but only two combinations left, the first two lines are filled.
    // linesWanted_ keeps the four, and cardFilled reports it along with the lines that were
    // filled.
    if (static_cast<std::int64_t>(linesBeingFilled_.size()) > left)
        linesBeingFilled_.resize(static_cast<std::size_t>(left));
    // Six of 43 numbers give at most 6,096,454 lines, which fits in 32 bits.
    CombinationCount = static_cast<std::int32_t>(left);
    // With 51 or more combinations the run has 50 frames, with three it has three. More frames
    // than combinations would leave nextFrame looking for one that has not been shown.
    DrawCount = CombinationCount >= 51 ? 50 : CombinationCount;
    chooseBall(0);
    emit drawStarting();
    Table.FixedCount = Table.countFixed();
    // reset() leaves this true; unless it is cleared here, the flicker would end before its first
    // frame.
    CancelRequested = false;
    setActivity(Activity::OpeningRemark);
    mascot_.say(Message::Opening);
    return true;
}

// Decides which card lines the pick goes to and which combinations to avoid. The old plan is
// cleared before the early return, so a draw that does not go to the card leaves fillCard nothing
// to do.
void DrawState::planCardDraw(bool everyEmptyLine)
{
    avoid_.clear();
    linesBeingFilled_.clear();
    frameLines_.clear();
    linesWanted_ = 0;
    // Six fixed slots leave one line, which the design's draw does not show.
    if (!cardOpen_ || Table.countFixed() == engine::kPositions)
        return;
    if (everyEmptyLine) {
        linesBeingFilled_ = card_.emptyLines();
        avoid_ = card_.linesExcept();
    } else if (card_.current() >= 0) {
        // Only the other lines are avoided; the line being filled may get its old numbers again.
        // With no current line, the draw goes ahead without touching the card.
        linesBeingFilled_ = {card_.current()};
        avoid_ = card_.linesExcept(card_.current());
    }
    linesWanted_ = static_cast<int>(linesBeingFilled_.size());
}

void DrawState::drawFrameLines()
{
    // One line is drawn even when the card takes none, since the frame has to show something. When
    // several are drawn, the frame shows the first. Each frame replaces frameLines_, so the card
    // gets the lines of the last frame.
    const int howMany = std::max<int>(1, static_cast<int>(linesBeingFilled_.size()));
    frameLines_ = engine::drawDifferentLines(*lines_, avoid_, howMany, lineRandom_);
    for (int p = 0; p < engine::kPositions; ++p)
        Table.result(p, frame_) = static_cast<std::int8_t>(frameLines_.front()[static_cast<std::size_t>(p)]);
}

void DrawState::fillCard()
{
    if (linesBeingFilled_.empty() || frameLines_.size() < linesBeingFilled_.size())
        return;
    for (std::size_t i = 0; i < linesBeingFilled_.size(); ++i) {
        card_.put(linesBeingFilled_[i], frameLines_[i]);
        lineChanged(linesBeingFilled_[i]);
    }
    // Moved after every line has been put, so the search sees the card as it now stands.
    // cardFilled comes last, when lines and current position are both settled.
    moveCardCurrent(card_.nextEmpty(linesBeingFilled_.back() + 1));
    emit cardFilled(linesBeingFilled_, linesWanted_);
}

void DrawState::moveCardCurrent(int index)
{
    if (card_.current() == index)
        return;
    card_.setCurrent(index);
    emit cardCurrentChanged(index);
}

void DrawState::lineChanged(int index)
{
    // The verdict belonged to the old numbers. It goes before the signal, so a handler asking for
    // it finds none.
    verdicts_[static_cast<std::size_t>(index)].reset();
    emit cardLineChanged(index);
}

bool DrawState::checkCard(const engine::Line &mainNumbers, int bonus,
                          const std::array<results::TierPayout, 5> &payouts)
{
    if (!isIdle() || card_.filledCount() == 0)
        return false;
    // Kept because prizeOf looks the amounts up later, when the lines are shown or read out.
    payouts_ = payouts;
    int best = 0; // the best tier won, 0 for none
    for (int i = 0; i < engine::kCardLines; ++i) {
        auto &verdict = verdicts_[static_cast<std::size_t>(i)];
        verdict.reset();
        if (!card_.isFilled(i))
            continue;
        verdict = engine::judgeLine(*card_.line(i), mainNumbers, bonus);
        // A smaller tier is the better one: wins in tiers 4 and 2 leave best at 2. As 0 means no
        // win so far, it must be tested apart or no tier would ever replace it.
        if (verdict->won() && (best == 0 || verdict->tier < best))
            best = verdict->tier;
    }
    emit cardChecked();
    const Message remark = best == 1                ? Message::FirstPrize
                           : best == 2 || best == 3 ? Message::BigWin
                           : best != 0              ? Message::SmallWin
                                                    : Message::NoWin;
    setActivity(Activity::Reaction);
    mascot_.say(remark, spokenVerdicts());
    return true;
}

bool DrawState::hasVerdicts() const
{
    return std::any_of(verdicts_.begin(), verdicts_.end(), [](const auto &v) { return v.has_value(); });
}

// Gives 0 for a line that was checked and lost, but no value for a line without a verdict or a
// winning tier without a yen amount. Callers must keep these apart.
std::optional<std::int64_t> DrawState::prizeOf(int index) const
{
    const auto &verdict = verdictOf(index);
    if (!verdict)
        return std::nullopt;
    if (!verdict->won())
        return 0;
    // Tiers run from 1, the array from 0: tier 3 is at index 2.
    const results::TierPayout &payout = payouts_[static_cast<std::size_t>(verdict->tier - 1)];
    // "該当なし" beside a line that won the tier is no amount to show.
    if (payout.kind != results::PayoutKind::Yen)
        return std::nullopt;
    return payout.yen;
}

std::optional<std::int64_t> DrawState::totalPrize() const
{
    std::int64_t total = 0;
    bool any = false;
    for (int i = 0; i < engine::kCardLines; ++i) {
        if (!verdictOf(i))
            continue;
        const std::optional<std::int64_t> prize = prizeOf(i);
        // One win without an amount makes the whole total unknown, since a sum without it would be
        // too low. A win of 1,000 yen and a lost line give 1,000.
        if (!prize)
            return std::nullopt;
        total += *prize;
        any = true;
    }
    return any ? std::optional(total) : std::nullopt;
}

QString DrawState::spokenVerdicts() const
{
    QStringList said;
    int won = 0;
    for (int i = 0; i < engine::kCardLines; ++i) {
        const auto &verdict = verdictOf(i);
        if (!verdict)
            continue;
        said << phrase::lineVerdict(i, verdict->tier, prizeOf(i));
        won += verdict->won() ? 1 : 0;
    }
    const std::optional<std::int64_t> total = totalPrize();
    // Without a total, the number of winning lines is said in its place.
    said << (total ? phrase::prizeTotal(*total) : phrase::linesWon(won));
    return said.join(QStringLiteral("。"));
}

bool DrawState::chooseCardLine(int index)
{
    if (isDrawing() || blocksInput() || index < 0 || index >= engine::kCardLines)
        return false;
    // A filled line may be chosen too; the next draw then replaces its numbers.
    moveCardCurrent(index);
    return true;
}

bool DrawState::writeCardLine(int index, const engine::Line &line)
{
    if (isDrawing() || blocksInput() || index < 0 || index >= engine::kCardLines)
        return false;
    engine::Line sorted = line;
    // Sorted so that the same six numbers typed in another order are still found on the card.
    std::sort(sorted.begin(), sorted.end());
    if (const int other = card_.indexHolding(sorted, index); other >= 0) {
        prompt_.beep(runtime::BeepKind::Error);
        prompt_.showMessage(
            QStringLiteral(" 同じ番号は、もう%1の行にあるで").arg(QChar(engine::lineLetter(other))));
        return false;
    }
    card_.put(index, sorted);
    lineChanged(index);
    // Moves on only if this was the current line or there was none, so writing elsewhere on the
    // card does not lose the user's place.
    if (card_.current() == index || card_.current() < 0)
        moveCardCurrent(card_.nextEmpty(index + 1));
    return true;
}

bool DrawState::clearCardLine(int index)
{
    if (isDrawing() || blocksInput() || index < 0 || index >= engine::kCardLines || !card_.isFilled(index))
        return false;
    card_.clear(index);
    lineChanged(index);
    // With no current line, as after the card has filled up, the cleared one becomes the next to
    // be drawn into.
    if (card_.current() < 0)
        moveCardCurrent(index);
    return true;
}

// Empties the fixes and the shown frames but leaves the marks and the card alone.
void DrawState::reset()
{
    for (int p = 0; p < engine::kPositions; ++p) {
        Table.FixedFlags[p] = 0;
        for (int k = 0; k < engine::kMaxDraws; ++k)
            Table.result(p, k) = 0;
    }
    Table.FixedCount = 0;
    // A flicker in progress is not stopped here; the next nextFrame sees the flag and ends it as
    // cancelled.
    CancelRequested = true;
    DrawCount = 50;
    chooseBall(0);
    emit wasReset();
}

void DrawState::nextFrame()
{
    // A timeout that arrives after the activity has changed, for instance because closing began,
    // must not draw another frame.
    if (activity_ != Activity::Flicker)
        return;
    // With a DrawCount of 3, frames 0 to 2 are shown and the fourth call ends the run, so the last
    // combination also stays up for a full interval.
    if (CancelRequested || frame_ >= DrawCount) {
        endFlicker();
        return;
    }
    emit frameCounting(frame_);
    if (Table.FixedCount == 6) {
        emit nothingToDraw();
        // The message may have let a close begin meanwhile.
        if (activity_ == Activity::Flicker)
            setActivity(Activity::Idle);
        return;
    }
    // A combination shown earlier in the run is drawn again, at once.
    do {
        drawFrameLines();
    } while (engine::RepeatsEarlierDraw(Table, frame_));
    emit frameShown(frame_);
    ++frame_;
    frameTimer_.start(runtime::scaledMs(kFrameMs));
}

void DrawState::endFlicker()
{
    // Read before the signal, since a handler may call reset() and change the flag.
    const bool cancelled = CancelRequested;
    emit flickerEnded(cancelled);
    if (!cancelled) {
        // Must come before spokenPick(), which reads the newly filled lines from the card.
        fillCard();
        setActivity(Activity::ClosingRemark);
        mascot_.say(closingRemark(Random.random(10)), spokenPick());
        return;
    }
    // A cancelled run has no closing remark, so the draw is finished here; otherwise
    // mascotFinished does it once the remark is over.
    setActivity(Activity::Idle);
    emit drawFinished();
}

QString DrawState::spokenPick() const
{
    if (DrawCount <= 0)
        return {};
    // Lines filled at once are heard each with its letter.
    if (linesBeingFilled_.size() > 1) {
        QStringList lines;
        for (int index : linesBeingFilled_)
            lines << phrase::cardLine(index, *card_.line(index));
        return lines.join(QStringLiteral("。"));
    }
    // A run that was not cancelled showed DrawCount frames, numbered from 0, so the pick is at
    // DrawCount - 1.
    return spokenDraw(DrawCount - 1);
}

QString DrawState::spokenDraw(int d) const
{
    QStringList numbers;
    for (int p = 0; p < engine::kPositions; ++p)
        numbers << phrase::ball(Table.result(p, d));
    return phrase::list(numbers);
}

// Moves the activity on when the mascot has finished speaking. Cases that break go on to the check
// for a waiting close; those that return skip it.
void DrawState::mascotFinished()
{
    switch (activity_) {
    case Activity::Closing:
        emit closed();
        return;
    case Activity::OpeningRemark:
        if (closePending_)
            break; // the flicker never starts
        setActivity(Activity::Flicker);
        frame_ = 0;
        nextFrame();
        return;
    case Activity::ClosingRemark:
        setActivity(Activity::Idle);
        emit drawFinished();
        break;
    case Activity::Greeting:
    case Activity::Refusal:
    case Activity::Reaction:
        setActivity(Activity::Idle);
        break;
    default:
        return;
    }
    // A drawFinished handler may already have begun closing, so that is asked again. The flag is
    // cleared before the signal, so one request brings one closeDue.
    if (closePending_ && !isClosing()) {
        closePending_ = false;
        emit closeDue();
    }
}

// --- The rest of what the mascot does

void DrawState::greet()
{
    if (!isIdle())
        return;
    setActivity(Activity::Greeting);
    mascot_.greet();
}

bool DrawState::beginPresentation()
{
    if (!isIdle())
        return false;
    setActivity(Activity::Presentation);
    return true;
}

void DrawState::endPresentation()
{
    // Presentation may have given way to Closing meanwhile, which must not be turned back to idle.
    if (activity_ == Activity::Presentation)
        setActivity(Activity::Idle);
}

// --- Closing

void DrawState::requestClose()
{
    if (isClosing())
        return;
    if (blocksInput()) {
        // Remembered until the remark ends, when mascotFinished emits closeDue.
        closePending_ = true;
        return;
    }
    emit closeDue();
}

void DrawState::beginClosing()
{
    if (isClosing())
        return;
    // Stops a flicker that a close request has cut short, so no further frame comes.
    frameTimer_.stop();
    closePending_ = false;
    setActivity(Activity::Closing);
}

// beginClosing() has to come first: the end of the farewell emits closed only while the activity
// is Closing.
void DrawState::sayFarewell()
{
    mascot_.sayFarewell();
}
