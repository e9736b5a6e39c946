// The state owner on its own: the draw's steps, close requests at every
// step, no second start while something runs, and the fixing rules with
// their refusals. A recording mascot stands in for her windows.
#include "DropSeeds.h"
#include "RecordingMascot.h"
#include "RecordingPrompt.h"

#include "engine/Combinations.h"
#include "forms/state/DrawState.h"
#include "runtime/Wait.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Combination = std::array<int, 6>;

class DrawStateTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::setTimeScale(0.01); }
    void TearDown() override { runtime::setTimeScale(1.0); }

    Combination frame(int d) const
    {
        Combination c{};
        for (int p = 0; p < 6; ++p)
            c[p] = state.table().result(p, d);
        return c;
    }
    void untilActivity(Activity wanted)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return state.activity() == wanted; }, 10000));
    }
    // Offers until one is not refused; the refusal remark is let go at once.
    void fix(int slot, int number)
    {
        for (int tries = 0; tries < 10; ++tries) {
            if (state.offerBall(slot - 1, number))
                return;
            if (!mascot.speaking())
                FAIL() << "offer of " << number << " at slot " << slot << " refused by the rules";
            mascot.finish();
        }
        FAIL() << "refused ten times";
    }

    // An offer the rules refuse: her own refusals let go until they do.
    void fixRefusedByRules(int slot, int number)
    {
        for (int tries = 0; tries < 10; ++tries) {
            prompt.messages.clear();
            EXPECT_FALSE(state.offerBall(slot - 1, number));
            if (!mascot.speaking())
                break;
            mascot.finish();
        }
        EXPECT_FALSE(state.table().isFixed(slot - 1));
        EXPECT_FALSE(prompt.messages.isEmpty());
    }

    RecordingPrompt prompt;
    RecordingMascot mascot;
    DrawState state{20261215, mascot, prompt};
};

// A draw runs its steps in order: the opening remark, 50 different sorted
// frames, the closing remark with the pick, then idle again.
TEST_F(DrawStateTest, DrawRunsItsStepsInOrder)
{
    mascot.holding = true;
    std::vector<Combination> frames;
    std::vector<Activity> activities;
    QObject::connect(&state, &DrawState::frameShown, &state, [&](int d) { frames.push_back(frame(d)); });
    QObject::connect(&state, &DrawState::activityChanged, &state,
                     [&](Activity a) { activities.push_back(a); });
    QSignalSpy finished(&state, &DrawState::drawFinished);

    ASSERT_TRUE(state.startDraw());
    EXPECT_EQ(state.activity(), Activity::OpeningRemark);
    EXPECT_EQ(mascot.appearances, QStringList{QStringLiteral("say:0")});
    EXPECT_EQ(state.combinationCount(), engine::kAllCombinations);
    EXPECT_EQ(state.drawCount(), 50);
    // Nothing flickers while she speaks, however long she takes.
    QTest::qWait(50);
    EXPECT_TRUE(frames.empty());

    mascot.finish();
    untilActivity(Activity::ClosingRemark);
    ASSERT_EQ(frames.size(), 50u);
    EXPECT_EQ(std::set<Combination>(frames.begin(), frames.end()).size(), 50u);
    for (const Combination &c : frames)
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()) && std::adjacent_find(c.begin(), c.end()) == c.end());
    // The closing remark is one of the five, heard with the last frame.
    ASSERT_EQ(mascot.appearances.size(), 2);
    const QStringList closing = mascot.appearances[1].split(QLatin1Char(':'));
    ASSERT_EQ(closing.size(), 3);
    EXPECT_GE(closing[1].toInt(), 1);
    EXPECT_LE(closing[1].toInt(), 5);
    const Combination last = frames.back();
    EXPECT_EQ(closing[2], QStringLiteral("%1、%2、%3、%4、%5、%6")
                              .arg(last[0])
                              .arg(last[1])
                              .arg(last[2])
                              .arg(last[3])
                              .arg(last[4])
                              .arg(last[5]));
    EXPECT_EQ(finished.count(), 0);

    mascot.finish();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(state.isIdle());
    EXPECT_EQ(activities, (std::vector<Activity>{Activity::OpeningRemark, Activity::Flicker,
                                                 Activity::ClosingRemark, Activity::Idle}));
}

// The reset during the flicker stops it at the next frame, with no closing
// remark; the fixes and the table are cleared at once.
TEST_F(DrawStateTest, ResetStopsTheFlicker)
{
    int shown = 0;
    QObject::connect(&state, &DrawState::frameShown, &state, [&](int d) {
        shown = d + 1;
        if (d == 9)
            state.reset();
    });
    QSignalSpy ended(&state, &DrawState::flickerEnded);
    ASSERT_TRUE(state.startDraw());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.isIdle(); }, 10000));
    EXPECT_EQ(shown, 10);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    EXPECT_EQ(mascot.appearances, QStringList{QStringLiteral("say:0")});
    EXPECT_EQ(frame(0), Combination{});
}

// While anything runs, nothing new starts: no second draw, no presentation,
// no fix; releases wait for the draw's end too.
TEST_F(DrawStateTest, NothingStartsWhileSomethingRuns)
{
    mascot.holding = true;
    ASSERT_TRUE(state.beginPresentation());
    EXPECT_FALSE(state.startDraw());
    EXPECT_FALSE(state.beginPresentation());
    state.endPresentation();

    ASSERT_TRUE(state.startDraw());
    for (const Activity during : {Activity::OpeningRemark, Activity::Flicker, Activity::ClosingRemark}) {
        SCOPED_TRACE(static_cast<int>(during));
        if (during != Activity::OpeningRemark) {
            if (during == Activity::Flicker)
                mascot.finish();
            untilActivity(during);
        }
        EXPECT_FALSE(state.startDraw());
        EXPECT_FALSE(state.beginPresentation());
        EXPECT_FALSE(state.offerBall(0, 7));
        EXPECT_FALSE(state.table().isFixed(0));
    }
    mascot.finish();
    EXPECT_TRUE(state.isIdle());
    EXPECT_EQ(mascot.appearances.size(), 2);
}

// A close request at every step: at once where she is not speaking, after
// her remark where she is; the flicker never starts after an opening remark
// that a close waited for; one farewell however often the user asks.
TEST_F(DrawStateTest, CloseRequestsAtEveryStep)
{
    struct Row {
        const char *step;
        Activity activity;
        bool waitsForHer;
    };
    const std::vector<Row> rows{
        {"idle", Activity::Idle, false},
        {"greeting", Activity::Greeting, true},
        {"opening remark", Activity::OpeningRemark, true},
        {"flicker", Activity::Flicker, false},
        {"closing remark", Activity::ClosingRemark, true},
        {"refusal", Activity::Refusal, true},
        {"presentation", Activity::Presentation, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.step);
        RecordingMascot her;
        her.holding = true;
        DrawState owner(seedWhereNextDrop(row.activity == Activity::Refusal), her, prompt);
        int frames = 0;
        QObject::connect(&owner, &DrawState::frameShown, &owner, [&] { ++frames; });
        // What the main window does with a close the state lets through.
        QSignalSpy closed(&owner, &DrawState::closed);
        QObject::connect(&owner, &DrawState::closeDue, &owner, [&] {
            owner.beginClosing();
            owner.sayFarewell();
        });

        switch (row.activity) {
        case Activity::Greeting:
            owner.greet();
            break;
        case Activity::OpeningRemark:
            owner.startDraw();
            break;
        case Activity::Flicker:
        case Activity::ClosingRemark:
            owner.startDraw();
            her.finish();
            ASSERT_TRUE(QTest::qWaitFor([&] { return owner.activity() == row.activity; }, 10000));
            break;
        case Activity::Refusal:
            EXPECT_FALSE(owner.offerBall(2, 7));
            break;
        case Activity::Presentation:
            owner.beginPresentation();
            break;
        default:
            break;
        }
        ASSERT_EQ(owner.activity(), row.activity);
        const int before = frames;

        owner.requestClose();
        owner.requestClose();
        if (row.waitsForHer) {
            EXPECT_EQ(owner.activity(), row.activity);
            EXPECT_FALSE(her.appearances.contains(QStringLiteral("farewell")));
            her.finish();
        }
        EXPECT_TRUE(owner.isClosing());
        EXPECT_EQ(her.appearances.count(QStringLiteral("farewell")), 1);
        EXPECT_EQ(closed.count(), 0);
        her.finish();
        EXPECT_EQ(closed.count(), 1);
        // Nothing runs after the close began.
        QTest::qWait(20);
        EXPECT_EQ(frames, before);
        owner.requestClose();
        EXPECT_EQ(her.appearances.count(QStringLiteral("farewell")), 1);
    }
}

// The rules judge each offer; what they refuse is said in a message box,
// with the error sound, and changes nothing. The rare refusal is hers.
TEST_F(DrawStateTest, OffersFollowTheRules)
{
    DrawState owner(seedWhereNextDrop(false), mascot, prompt);
    QSignalSpy changed(&owner, &DrawState::slotChanged);
    ASSERT_TRUE(owner.offerBall(2, 20));
    EXPECT_TRUE(owner.table().isFixed(2));
    EXPECT_EQ(owner.table().FixedNumbers[2], 20);
    EXPECT_EQ(changed.count(), 1);

    // Slot 2 lies left of slot 3: its number must be smaller than 20.
    for (int tries = 0; tries < 10 && prompt.messages.isEmpty(); ++tries) {
        EXPECT_FALSE(owner.offerBall(1, 25));
        mascot.finish();
    }
    EXPECT_EQ(prompt.messages.last(), QStringLiteral(" その番号は、ちょっと..  ダメ"));
    EXPECT_FALSE(owner.table().isFixed(1));
    EXPECT_EQ(owner.slotBeingFixed(), 2);

    // A fixed slot takes no ball; a release opens it again.
    EXPECT_FALSE(owner.offerBall(2, 21));
    EXPECT_TRUE(owner.releaseSlot(2));
    EXPECT_FALSE(owner.table().isFixed(2));
    EXPECT_FALSE(owner.releaseSlot(2));
}

TEST_F(DrawStateTest, FiveFixesAtMost)
{
    for (int slot = 1; slot <= 5; ++slot)
        fix(slot, slot * 5);
    prompt.clear();
    for (int tries = 0; tries < 10 && prompt.messages.isEmpty(); ++tries) {
        EXPECT_FALSE(state.offerBall(5, 40));
        mascot.finish();
    }
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("そんなイッパイ固めたらダメ")});
    EXPECT_FALSE(state.table().isFixed(5));
}

// One in fifty offers she refuses: the warning sound and her remark, and the
// slot stays open; she takes one value of the random source per offer.
TEST_F(DrawStateTest, HerRefusalLeavesTheSlotOpen)
{
    DrawState owner(seedWhereNextDrop(true), mascot, prompt);
    mascot.holding = true;
    EXPECT_FALSE(owner.offerBall(0, 7));
    EXPECT_EQ(owner.activity(), Activity::Refusal);
    EXPECT_EQ(mascot.appearances, QStringList{QStringLiteral("say:6")});
    EXPECT_EQ(prompt.beeps, std::vector<runtime::BeepKind>{runtime::BeepKind::Warning});
    EXPECT_FALSE(owner.table().isFixed(0));
    mascot.finish();
    EXPECT_TRUE(owner.isIdle());
}

// The seed given at the start decides every pick: two owners with one seed
// draw the same, another seed draws otherwise.
TEST_F(DrawStateTest, TheSeedDecidesThePicks)
{
    const auto drawnWith = [](std::uint32_t seed) {
        RecordingPrompt quiet;
        RecordingMascot her;
        DrawState owner(seed, her, quiet);
        owner.startDraw();
        std::vector<int> drawn;
        if (!QTest::qWaitFor([&] { return owner.isIdle(); }, 10000))
            return drawn;
        for (int d = 0; d < owner.drawCount(); ++d)
            for (int p = 0; p < 6; ++p)
                drawn.push_back(owner.table().result(p, d));
        return drawn;
    };
    const std::vector<int> first = drawnWith(7);
    ASSERT_EQ(first.size(), 300u);
    EXPECT_EQ(drawnWith(7), first);
    EXPECT_NE(drawnWith(8), first);
}

// Marks hold in every line: a ball marked to include is in each, one marked
// to leave out in none, and the count is that of every such line: with 7 in
// and 13 out, the five others come from the 41 left, C(41, 5) lines.
TEST_F(DrawStateTest, DrawsHonourTheMarks)
{
    ASSERT_TRUE(state.setMark(7, Mark::Include));
    ASSERT_TRUE(state.setMark(13, Mark::Exclude));
    std::vector<Combination> frames;
    QObject::connect(&state, &DrawState::frameShown, &state, [&](int d) { frames.push_back(frame(d)); });
    ASSERT_TRUE(state.startDraw());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.isIdle(); }, 10000));
    EXPECT_EQ(state.combinationCount(), 749398);
    ASSERT_EQ(frames.size(), 50u);
    for (const Combination &c : frames) {
        EXPECT_NE(std::find(c.begin(), c.end(), 7), c.end());
        EXPECT_EQ(std::find(c.begin(), c.end(), 13), c.end());
    }
    // Kept from one slip to the next; cleared all at once.
    state.reset();
    EXPECT_EQ(state.markOf(7), Mark::Include);
    EXPECT_EQ(state.markOf(13), Mark::Exclude);
    state.clearMarks();
    EXPECT_EQ(state.markOf(7), Mark::None);
    EXPECT_EQ(state.markOf(13), Mark::None);
}

// A mark or a fix after which no line could be drawn is refused with the
// error sound and a message that says why, and changes nothing.
TEST_F(DrawStateTest, MarksThatLeaveNoLineAreRefused)
{
    for (int n = 1; n <= 6; ++n)
        ASSERT_TRUE(state.setMark(n, Mark::Include));
    prompt.clear();
    EXPECT_FALSE(state.setMark(40, Mark::Include));
    EXPECT_EQ(state.markOf(40), Mark::None);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("6つに収まらへん")));
    EXPECT_EQ(prompt.beeps, std::vector<runtime::BeepKind>{runtime::BeepKind::Error});
    state.clearMarks();

    // Leaving out all but five numbers.
    for (int n = 1; n <= 37; ++n)
        ASSERT_TRUE(state.setMark(n, Mark::Exclude)) << n;
    prompt.clear();
    EXPECT_FALSE(state.setMark(38, Mark::Exclude));
    EXPECT_EQ(state.markOf(38), Mark::None);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("6つも残らへん")));
    state.clearMarks();

    // A ball left out cannot be fixed, and a required one must fit the
    // fixed order: with 10 at slot 1, 5 has no place.
    ASSERT_TRUE(state.setMark(20, Mark::Exclude));
    prompt.clear();
    fixRefusedByRules(3, 20);
    EXPECT_TRUE(prompt.messages.last().contains(QStringLiteral("20番")));
    fix(1, 10);
    prompt.clear();
    EXPECT_FALSE(state.setMark(5, Mark::Include));
    EXPECT_TRUE(prompt.messages.last().contains(QStringLiteral("5番")));
    EXPECT_EQ(state.markOf(5), Mark::None);
}

} // namespace
