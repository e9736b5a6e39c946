#pragma once

#include "engine/Card.h"
#include "engine/DrawTable.h"
#include "engine/LineRules.h"
#include "engine/Prize.h"
#include "engine/Random.h"
#include "engine/UniformRandom.h"
#include "forms/mascot/Mascot.h"
#include "results/DrawResult.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace runtime {
class Prompt;
}

// What the program is doing. Only Idle starts anything new; while the mascot
// speaks (Greeting, the two remarks, Refusal) and while the program closes,
// the main window and the palette take no input.
// A palette ball's mark: in every line drawn, or in none.
enum class Mark { None, Include, Exclude };

enum class Activity {
    Idle,
    Greeting,
    OpeningRemark,
    Flicker,
    ClosingRemark,
    Refusal,
    // She comments on a card checked against a draw's result.
    Reaction,
    Presentation,
    Closing,
};

// The one owner of the program's state: the fixes and the draws' table, the
// random source, the counts, the slot being fixed, the ball chosen for a
// click, and what is going on now. The draw runs here as steps: the opening
// remark, a frame every 66 ms, the closing remark, each moved on by a timer
// or the mascot's finished(). The windows show what the signals say.
class DrawState : public QObject {
    Q_OBJECT
public:
    DrawState(std::uint32_t seed, Mascot &mascot, runtime::Prompt &prompt, QObject *parent = nullptr);

    Activity activity() const { return activity_; }
    bool isIdle() const { return activity_ == Activity::Idle; }
    // From the draw button to the end of the closing remark.
    bool isDrawing() const;
    // The mascot is on the screen (or the farewell is due): the main window
    // and the palette take no input.
    bool blocksInput() const;
    bool isClosing() const { return activity_ == Activity::Closing; }

    const engine::DrawTable &table() const { return Table; }
    std::int32_t drawCount() const { return DrawCount; }
    std::int32_t combinationCount() const { return CombinationCount; }
    std::int32_t slotBeingFixed() const { return SlotBeingFixed; }

    // --- Fixing numbers
    // Whether n may be fixed at the slot being fixed.
    bool IsNumberAllowedAt(std::int32_t n) const;
    void setSlotBeingFixed(std::int32_t slot) { SlotBeingFixed = slot; }
    // A ball dropped or placed on slot `slotIndex`: nothing unless idle and
    // the slot open; then the mascot's rare refusal, then the rules (their
    // messages shown here). True when the ball was fixed there.
    bool offerBall(int slotIndex, std::int32_t ballNumber);
    // Releases a fixed slot, as a double-click on its label does.
    bool releaseSlot(int slotIndex);

    // --- Marks on the palette's balls, kept through the reset
    Mark markOf(int n) const;
    // Marks ball n (Mark::None clears it): refused, with a message box that
    // says why, when no line could be drawn then; nothing changes then.
    bool setMark(int n, Mark mark);
    void clearMarks();
    bool hasMarks() const { return !required_.empty() || !excluded_.empty(); }

    // The palette's ball chosen for a click on a slot; 0 for none.
    int chosenBall() const { return chosenBall_; }
    void chooseBall(int n);

    // --- The draw
    // The draw button: false when something else is going on.
    bool startDraw();
    // The reset: clears the fixes and the table; a running flicker stops at
    // its next frame.
    void reset();
    // The hidden count field's number, taken as the next draw's count.
    void setDrawCount(std::int32_t count) { DrawCount = count; }

    // --- The card: five lines A..E that the draws fill while it is open
    const engine::Card &card() const { return card_; }
    bool isCardOpen() const { return cardOpen_; }
    void setCardOpen(bool open) { cardOpen_ = open; }
    // The line the next draw goes into; false while something runs.
    bool chooseCardLine(int index);
    // A line written by hand: refused while something runs, or when another
    // line holds the same numbers (said with a message box).
    bool writeCardLine(int index, const engine::Line &line);
    bool clearCardLine(int index);
    // Fills every empty line in one draw; false when something else runs,
    // no line is empty or no other line is left to draw (said).
    bool startDrawAll();
    // While a draw runs for the card: the lines of the frame shown, for the
    // empty lines in order (the first is the main window's).
    const std::vector<engine::Line> &frameLines() const { return frameLines_; }
    const std::vector<int> &linesBeingFilled() const { return linesBeingFilled_; }

    // --- The card checked against a draw's result: kept only while the
    // program runs, and only for lines unchanged since.
    // Judges every filled line; she comments on the best. False while
    // something runs or no line is filled.
    bool checkCard(const engine::Line &mainNumbers, int bonus,
                   const std::array<results::TierPayout, 5> &payouts);
    const std::optional<engine::Verdict> &verdictOf(int index) const
    {
        return verdicts_[static_cast<std::size_t>(index)];
    }
    bool hasVerdicts() const;
    // What line `index` won, where the result gave that tier's payout.
    std::optional<std::int64_t> prizeOf(int index) const;
    // The lines' prizes together, where every winning line's payout is known.
    std::optional<std::int64_t> totalPrize() const;

    // --- The rest of what the mascot does
    // The first activation's greeting; nothing unless idle.
    void greet();
    // A picture set is presented page by page: nothing new starts meanwhile.
    bool beginPresentation();
    void endPresentation();

    // --- Closing
    // A close request, from either window: carried out at once (closeDue)
    // unless the mascot is speaking; then it waits until she has finished.
    void requestClose();
    // The close goes ahead: nothing more runs from here on.
    void beginClosing();
    // The farewell; closed() follows it.
    void sayFarewell();

signals:
    void activityChanged(Activity now);
    // A fix or a release changed slot `slotIndex`.
    void slotChanged(int slotIndex);
    // The rules move on to slot s (1..6), before they judge a fix there.
    void fixingSlot(int slot);
    void chosenBallChanged(int previous, int now);
    // Ball n's mark changed; 0 when every mark was cleared.
    void marksChanged(int n);
    // The reset has cleared the fixes and the table.
    void wasReset();

    // The steps of a draw, in order.
    void drawStarting();
    void frameCounting(int draw);
    void frameShown(int draw);
    // Six fixed slots leave nothing to draw; the draw ends here.
    void nothingToDraw();
    void flickerEnded(bool cancelled);
    // The card's line `index` was filled or emptied.
    void cardLineChanged(int index);
    void cardCurrentChanged(int index);
    // The card was checked: every line's verdict is new.
    void cardChecked();
    // A draw filled `filled` lines of the card; `wanted` were empty. Fewer
    // when the fixes and marks leave no more lines that differ.
    void cardFilled(const std::vector<int> &filled, int wanted);
    void drawFinished();

    // A close request may be carried out now.
    void closeDue();
    // The farewell is over: the program may end.
    void closed();

private:
    void setActivity(Activity activity);
    void mascotFinished();
    void nextFrame();
    void endFlicker();
    // Fixes slotIndex for `number` (the rules and the limit apply) or, if it
    // is fixed, releases it; the number is the caller's to store.
    bool ToggleSlotFix(std::int32_t number, int slotIndex);
    bool RefusesDrop();
    QString spokenDraw(int d) const;
    // What follows the closing remark: the pick, or the card's lines filled.
    QString spokenPick() const;
    bool beginDraw(bool everyEmptyLine);
    // The lines the next draw must differ from, and which card lines it fills.
    void planCardDraw(bool everyEmptyLine);
    void drawFrameLines();
    void fillCard();
    void moveCardCurrent(int index);
    // A line changed: its verdict no longer holds.
    void lineChanged(int index);
    QString spokenVerdicts() const;
    // The fixes and the marks, as every drawn line must keep them.
    engine::LineRules lineRules() const;
    // Whether a line could be drawn under `rules`; if not, says why.
    bool drawableOrSaid(const engine::LineRules &rules);

    Mascot &mascot_;
    runtime::Prompt &prompt_;
    Activity activity_ = Activity::Idle;
    bool closePending_ = false;

    engine::DrawTable Table; // FixedFlags, FixedNumbers, FixedCount, Results
    engine::RandomSource Random;
    std::int32_t DrawCount = 0;
    std::int32_t CombinationCount = 0;
    bool CancelRequested = false;
    std::int32_t SlotBeingFixed = 0;
    int chosenBall_ = 0;
    engine::NumberSet required_;
    engine::NumberSet excluded_;
    // The lines of a draw, every agreeing line equally likely.
    engine::UniformRandom lineRandom_;
    std::optional<engine::LineCounts> lines_;

    engine::Card card_;
    bool cardOpen_ = false;
    std::vector<engine::Line> avoid_;
    std::vector<int> linesBeingFilled_;
    std::vector<engine::Line> frameLines_;
    int linesWanted_ = 0;
    std::array<std::optional<engine::Verdict>, engine::kCardLines> verdicts_{};
    std::array<results::TierPayout, 5> payouts_{};

    QTimer frameTimer_;
    int frame_ = 0;
};
