/*
 * Checks the counting, random drawing, repeat detection, seed parsing and slot-fixing rules of an
 * engine that handles ascending combinations of numbers from 1 to kHighestBall. A test usually
 * describes its fixed slots as a Fixes list, turns it into a DrawTable with makeTable, calls the
 * engine on that table and reads a drawn column back as a Combination. Expected values are either
 * written out or come from helpers such as countByWalking, which reaches the same count by another
 * route. Fixed seeds keep runs repeatable, and the order in which random values are taken matters
 * wherever exact draws are compared.
 */
#include "engine/Combinations.h"
#include "engine/DrawTable.h"
#include "engine/FixingRules.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using Combination = std::array<int, kPositions>;

// Slots count from 1 here, while the table's arrays and the position argument of result() count
// from 0. makeTable does the conversion, so slot 3 becomes index 2.
struct SlotNumber {
    int slot; // 1..6
    int number;
};

using Fixes = std::vector<SlotNumber>;

// Builds the text that failure messages carry, number first and then slot: 10 at slot 1 and 12 at
// slot 3 read "10@1 12@3 ".
std::string describe(const Fixes &fixes)
{
    if (fixes.empty()) {
        return "nothing fixed";
    }
    std::ostringstream out;
    for (const auto &f : fixes) {
        out << f.number << "@" << f.slot << " ";
    }
    return out.str();
}

// The table is large; keep it off the stack.
std::unique_ptr<DrawTable> makeTable(const Fixes &fixes)
{
    auto table = std::make_unique<DrawTable>();
    // Slots must lie within 1..6, because slot - 1 is used as an index unchecked. Neither the
    // order of the numbers nor the rules are tested here, so a caller can build states that no
    // combination satisfies.
    for (const auto &f : fixes) {
        table->FixedFlags[f.slot - 1] = 1;
        table->FixedNumbers[f.slot - 1] = f.number;
    }
    // This is the length of the list, not a count of flags, so each slot may appear only once in
    // fixes for the two to agree.
    table->FixedCount = static_cast<std::int32_t>(fixes.size());
    return table;
}

// Widens the stored 8-bit values to int, so that columns compare directly with literal
// combinations and print as numbers instead of characters.
Combination column(const DrawTable &table, int d)
{
    Combination c{};
    for (int p = 0; p < kPositions; ++p) {
        c[p] = table.result(p, d);
    }
    return c;
}

void writeColumn(DrawTable &table, int d, const Combination &c)
{
    for (int p = 0; p < kPositions; ++p) {
        table.result(p, d) = static_cast<std::int8_t>(c[p]);
    }
}

// Counts ascending combinations agreeing with the fixed state by walking the positions,
// independently of the gap formula.
std::int64_t countByWalking(const DrawTable &table)
{
    // ways[v] holds how many ascending prefixes end with number v at the current position. At the
    // first position that is 1 for each number the slot may hold, or for the fixed number alone.
    std::array<std::int64_t, kHighestBall + 1> ways{};
    for (int v = 1; v <= kHighestBall; ++v) {
        ways[v] = (!table.isFixed(0) || table.FixedNumbers[0] == v) ? 1 : 0;
    }
    for (int p = 1; p < kPositions; ++p) {
        std::array<std::int64_t, kHighestBall + 1> next{};
        // below is the sum of ways over the numbers smaller than v. It must grow only after
        // next[v] has been set, otherwise a number could follow itself. With the first two slots
        // open, next[3] becomes ways[1] + ways[2] = 2, for the prefixes 1 3 and 2 3.
        std::int64_t below = 0;
        for (int v = 1; v <= kHighestBall; ++v) {
            // At a fixed position the other numbers keep the zero they started with, so later
            // positions build only on prefixes through the fixed number.
            if (!table.isFixed(p) || table.FixedNumbers[p] == v) {
                next[v] = below;
            }
            below += ways[v];
        }
        ways = next;
    }
    std::int64_t total = 0;
    for (const auto w : ways) {
        total += w;
    }
    return total;
}

::testing::AssertionResult agreesWithFixed(const DrawTable &table, int d)
{
    // Positions in these messages count from 0, unlike the slots that describe prints. Equal
    // neighbours fail as well, since the order must be strictly ascending.
    const Combination c = column(table, d);
    for (int p = 0; p < kPositions; ++p) {
        if (c[p] < 1 || c[p] > kHighestBall) {
            return ::testing::AssertionFailure() << "position " << p << " holds " << c[p];
        }
        if (p > 0 && c[p - 1] >= c[p]) {
            return ::testing::AssertionFailure() << "not ascending at position " << p;
        }
        if (table.isFixed(p) && c[p] != table.FixedNumbers[p]) {
            return ::testing::AssertionFailure() << "fixed position " << p << " holds " << c[p];
        }
    }
    return ::testing::AssertionSuccess();
}

// Fixed states the way a user builds them: slots in random order, numbers the rules allow.
Fixes randomValidFixes(std::mt19937 &rng)
{
    std::array<int, kPositions> slots{1, 2, 3, 4, 5, 6};
    std::shuffle(slots.begin(), slots.end(), rng);
    const int wanted = std::uniform_int_distribution<int>(1, kMaxFixed)(rng);
    Fixes fixes;
    for (int i = 0; i < wanted; ++i) {
        // The table is rebuilt in each round so that IsNumberAllowedAt sees the slots fixed so
        // far. That keeps the growing list consistent even though the slots come in shuffled
        // order.
        const auto table = makeTable(fixes);
        std::vector<int> allowed;
        for (int n = 1; n <= kHighestBall; ++n) {
            if (IsNumberAllowedAt(*table, slots[i], n)) {
                allowed.push_back(n);
            }
        }
        // An empty list has to stop here, because allowed.size() - 1 would wrap round to a huge
        // upper bound. The result can then hold fewer fixes than wanted.
        if (allowed.empty()) {
            break;
        }
        const auto pick = std::uniform_int_distribution<std::size_t>(0, allowed.size() - 1)(rng);
        fixes.push_back({slots[i], allowed[pick]});
    }
    return fixes;
}

// The draw loop: generate, and draw the same column again while it repeats an earlier one.
// Gives up after a generous number of attempts so that an unreachable combination fails
// instead of hanging.
bool drawSequence(DrawTable &table, int count, RandomSource &random)
{
    long attempts = 0;
    for (int d = 0; d < count; ++d) {
        do {
            // The budget covers the whole call, not a single column. Repeats grow more frequent as
            // the sequence nears completion, so the last columns use up most of the attempts. On
            // failure the table stays partly filled.
            if (++attempts > 1000000) {
                return false;
            }
            GenerateCombination(table, d, random);
        } while (RepeatsEarlierDraw(table, d));
    }
    return true;
}

} // namespace

// ---- Counting ----

TEST(Choose, SignedThirtyTwoBitProductThenDivisions)
{
    struct Case {
        std::int32_t n, k, expected;
    };
    // The cases pin the edges too: k of zero or less gives 1 even for a negative n, and k above n
    // gives 0. For 43 and 6 the product 4389446880 leaves 94479584 in 32 bits, and dividing that
    // by 1 through 6 gives 131221.
    const Case cases[] = {
        {0, 0, 1},
        {43, 0, 1},
        {-7, 0, 1},
        {5, -1, 1},
        {5, 5, 1},
        {3, 5, 0},
        {0, 1, 0},
        {1, 1, 1},
        {6, 2, 15},
        {13, 3, 286},
        {36, 3, 7140},
        {38, 1, 38},
        {37, 0, 1},
        {42, 5, 850668},
        {39, 3, 9139},
        {9, 4, 126},
        {27, 2, 351},
        // 43*42*41*40*39*38 passes 2^31 and wraps before the divisions.
        {43, 6, 131221},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Choose(c.n, c.k), c.expected) << "Choose(" << c.n << ", " << c.k << ")";
    }
}

TEST(CountCombinations, CountsAndRecountsFixed)
{
    struct Case {
        Fixes fixes;
        std::int32_t expected;
    };
    // Each count is the product of the choices in the gaps between fixed slots. With 4 at slot 3
    // and 40 at slot 4, two of the 3 numbers below give 3 ways and two of the 3 above give 3 more,
    // hence 9.
    const std::vector<Case> cases = {
        {{}, 6096454},
        {{{6, 6}}, 1},
        {{{1, 38}}, 1},
        {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 38},
        {{{1, 10}, {2, 20}, {3, 30}}, 286},
        {{{3, 7}}, 15 * 7140},
        {{{1, 1}}, 850668},
        {{{6, 43}}, 850668},
        {{{1, 10}, {3, 12}}, 4495},
        {{{5, 8}, {6, 9}}, 35},
        {{{3, 4}, {4, 40}}, 9},
        // All six fixed leaves exactly the fixed combination.
        {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 1},
    };
    for (const auto &c : cases) {
        auto table = makeTable(c.fixes);
        table->FixedCount = 99; // stale on purpose
        EXPECT_EQ(CountCombinations(*table), c.expected) << describe(c.fixes);
        // The count has to be taken afresh from the flags and stored back, since the value put in
        // beforehand matches none of the cases.
        EXPECT_EQ(table->FixedCount, static_cast<std::int32_t>(c.fixes.size())) << describe(c.fixes);
    }
}

TEST(CountCombinations, MatchesAWalkOverThePositions)
{
    // Every single fixed number, every pair of fixed slots, then many larger random states.
    std::vector<Fixes> states;
    for (int s = 1; s <= kPositions; ++s) {
        // Slot s needs s - 1 smaller numbers below it and 6 - s larger ones above, which leaves s
        // to s + 37. Slot 3, for example, can hold 3 to 40.
        for (int n = s; n <= s + 37; ++n) {
            states.push_back({{s, n}});
        }
    }
    for (int s = 1; s <= kPositions; ++s) {
        for (int t = s + 1; t <= kPositions; ++t) {
            for (int a = s; a <= s + 37; ++a) {
                // The second number starts far enough up to leave room for the slots in between:
                // with 10 at slot 1, slot 3 begins at 12.
                for (int b = a + (t - s); b <= t + 37; ++b) {
                    states.push_back({{s, a}, {t, b}});
                }
            }
        }
    }
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        states.push_back(randomValidFixes(rng));
    }
    for (const auto &fixes : states) {
        auto table = makeTable(fixes);
        ASSERT_EQ(CountCombinations(*table), countByWalking(*table)) << describe(fixes);
    }
}

// ---- Generating ----

TEST(GenerateCombination, WritesAgreeingSortedColumnOnly)
{
    std::vector<Fixes> states = {
        {},
        {{6, 6}},
        {{1, 38}},
        {{1, 10}, {3, 12}},
        {{1, 10}, {2, 20}, {3, 30}},
        {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
        {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}},
        {{1, 38}, {2, 39}, {3, 40}, {4, 41}, {5, 42}},
        {{5, 7}},
        {{3, 7}},
        {{2, 20}, {5, 23}},
    };
    std::mt19937 rng(11);
    for (int i = 0; i < 300; ++i) {
        states.push_back(randomValidFixes(rng));
    }

    for (const auto &fixes : states) {
        auto table = makeTable(fixes);
        // -1 can never be a drawn number, so any write outside the requested column shows up in
        // the neighbour checks below.
        std::fill(table->Results.begin(), table->Results.end(), std::int8_t{-1});
        RandomSource random;
        random.seed(static_cast<std::uint32_t>(fixes.size() * 1000 + 17));
        for (int i = 0; i < 200; ++i) {
            const int d = (i * 37) % kMaxDraws + 1; // columns on both sides stay in bounds
            GenerateCombination(*table, d, random);
            ASSERT_TRUE(agreesWithFixed(*table, d)) << describe(fixes) << "draw " << i;
            for (int p = 0; p < kPositions; ++p) {
                ASSERT_EQ(table->result(p, d - 1), -1) << describe(fixes);
                if (d + 1 < kMaxDraws) {
                    ASSERT_EQ(table->result(p, d + 1), -1) << describe(fixes);
                }
            }
            // The column is cleared again because a later round may draw right beside it and
            // expects its neighbours to hold -1.
            for (int p = 0; p < kPositions; ++p) {
                table->result(p, d) = -1;
            }
        }
    }
}

TEST(GenerateCombination, TightGapsGetTheirOnlyNumbers)
{
    struct Case {
        Fixes fixes;
        Combination only;
    };
    // In these states each gap holds exactly as many numbers as it has open slots, so the seed
    // cannot matter. A 6 at slot 6, for instance, leaves just 1 to 5 for the five slots below.
    const std::vector<Case> cases = {
        {{{6, 6}}, {1, 2, 3, 4, 5, 6}},
        {{{1, 38}}, {38, 39, 40, 41, 42, 43}},
        {{{1, 10}, {3, 12}, {4, 13}, {5, 14}, {6, 15}}, {10, 11, 12, 13, 14, 15}},
    };
    for (const auto &c : cases) {
        auto table = makeTable(c.fixes);
        RandomSource random;
        random.seed(99);
        for (int d = 0; d < 50; ++d) {
            GenerateCombination(*table, d, random);
            ASSERT_EQ(column(*table, d), c.only) << describe(c.fixes);
        }
    }

    // 10 at slot 1 and 12 at slot 3: slot 2 can only be 11, the rest varies.
    auto table = makeTable({{1, 10}, {3, 12}});
    RandomSource random;
    random.seed(5);
    std::set<int> lastSeen;
    for (int d = 0; d < 200; ++d) {
        GenerateCombination(*table, d, random);
        ASSERT_EQ(table->result(1, d), 11);
        lastSeen.insert(table->result(5, d));
    }
    // Slot 6 can hold 15 to 43 here. Asking for more than ten different values shows that the open
    // slots really vary and that only the tight gap is constant.
    EXPECT_GT(lastSeen.size(), 10U);
}

TEST(GenerateCombination, DrawSequenceShowsEveryCombinationOnce)
{
    const std::vector<Fixes> states = {
        {{{6, 6}}},
        {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {{{1, 10}, {2, 20}, {3, 30}}},
        {{{5, 8}, {6, 9}}},
        {{{3, 4}, {4, 40}}},
        {{{1, 10}, {3, 12}, {6, 40}}},
        {{{3, 40}}},
    };
    for (const auto &fixes : states) {
        auto table = makeTable(fixes);
        const std::int32_t count = CountCombinations(*table);
        ASSERT_EQ(count, countByWalking(*table)) << describe(fixes);
        // Each combination takes a column of its own, so the count has to fit the table before the
        // sequence is drawn.
        ASSERT_LE(count, kMaxDraws) << describe(fixes);
        RandomSource random;
        random.seed(20240607);
        ASSERT_TRUE(drawSequence(*table, count, random)) << describe(fixes);
        std::set<Combination> seen;
        for (int d = 0; d < count; ++d) {
            ASSERT_TRUE(agreesWithFixed(*table, d)) << describe(fixes);
            seen.insert(column(*table, d));
        }
        // As many different valid columns as there are combinations means that none is missing and
        // none appears twice. The set checks this without relying on RepeatsEarlierDraw, which
        // drawSequence itself uses.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(count)) << describe(fixes);
    }

    // With 1..5 fixed the sequence runs through 6..43 at slot 6.
    auto table = makeTable({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    RandomSource random;
    random.seed(1);
    ASSERT_TRUE(drawSequence(*table, 38, random));
    std::vector<int> last;
    for (int d = 0; d < 38; ++d) {
        last.push_back(table->result(5, d));
    }
    std::sort(last.begin(), last.end());
    std::vector<int> expected(38);
    for (int i = 0; i < 38; ++i) {
        expected[i] = i + 6;
    }
    EXPECT_EQ(last, expected);
}

TEST(GenerateCombination, NumbersComeUniformlyWithNothingFixed)
{
    auto table = makeTable({});
    RandomSource random;
    random.seed(424242);
    constexpr int kDraws = 20000;
    std::array<int, kHighestBall + 1> hits{};
    for (int i = 0; i < kDraws; ++i) {
        // All draws go to column 0 and overwrite each other. Repeats are welcome here, and the
        // number of draws is not bound by the width of the table.
        GenerateCombination(*table, 0, random);
        ASSERT_TRUE(agreesWithFixed(*table, 0));
        for (int p = 0; p < kPositions; ++p) {
            ++hits[table->result(p, 0)];
        }
    }
    // Each draw contributes six numbers, so a number should turn up about 20000 * 6 / 43, or 2791
    // times.
    const double expected = static_cast<double>(kDraws) * kPositions / kHighestBall;
    double chiSquare = 0.0;
    for (int n = 1; n <= kHighestBall; ++n) {
        const double diff = hits[n] - expected;
        chiSquare += diff * diff / expected;
    }
    // 42 degrees of freedom: mean 42; 100 is far out in the tail.
    EXPECT_LT(chiSquare, 100.0);
}

// ---- Repeat test ----

TEST(RepeatsEarlierDraw, FindsAnEqualColumnAnywhereBefore)
{
    auto table = std::make_unique<DrawTable>();
    const Combination first{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(RepeatsEarlierDraw(*table, 0)); // all zero, nothing earlier

    writeColumn(*table, 0, first);
    EXPECT_FALSE(RepeatsEarlierDraw(*table, 0));

    // Every column in between differs from the first only at position 2.
    const Combination filler{1, 2, 30, 4, 5, 6};
    // The filler stops one column short of the end, because the last column is rewritten for each
    // case below.
    for (int d = 1; d < kMaxDraws - 1; ++d) {
        writeColumn(*table, d, filler);
    }
    EXPECT_FALSE(RepeatsEarlierDraw(*table, 1)); // later columns are not looked at
    const int last = kMaxDraws - 1;

    struct Case {
        Combination c;
        bool repeats;
    };
    // The cases expected to be false differ from a stored column at the first or last position
    // only, so a comparison that skips either end would report a repeat.
    const Case cases[] = {
        {first, true}, // only column 0, far back, holds it
        {filler, true},
        {{1, 2, 3, 4, 5, 7}, false},
        {{0, 2, 3, 4, 5, 6}, false},
        {{1, 2, 30, 4, 5, 7}, false},
    };
    for (const auto &c : cases) {
        writeColumn(*table, last, c.c);
        EXPECT_EQ(RepeatsEarlierDraw(*table, last), c.repeats) << c.c[0] << " " << c.c[2] << " " << c.c[5];
    }
}

// ---- Random source ----

TEST(RandomSource, SeedsAndAdvancesLikeTheRuntimeGenerator)
{
    RandomSource random;
    random.seed(12345);
    // 12345 * 22695477 + 1 modulo 2^32, upper half zero.
    EXPECT_EQ(random.state(), 1002789326U);
    const std::int32_t expected[] = {1220244142, 1374406965, 308141128, 1558318993, 598390725, 127510960};
    for (const auto value : expected) {
        EXPECT_EQ(random.next(), value);
    }

    // This seed acts as -1 modulo 2^32, so the state becomes 1 - 22695477, which wraps to
    // 4272271820.
    random.seed(0xFFFFFFFFU); // the seed's product wraps at 32 bits
    EXPECT_EQ(random.state(), 4272271820U);

    random.seed(12345); // seeding again starts over
    EXPECT_EQ(random.next(), 1220244142);
}

TEST(RandomSource, RandomTakesOneValueModuloN)
{
    RandomSource random;
    random.seed(777);
    const std::uint64_t before = random.state();
    EXPECT_EQ(random.random(0), 0);
    EXPECT_EQ(random.state(), before); // no value taken

    for (const std::int32_t n : {1, 2, 43, 50, 1000003}) {
        // The copy starts from the same state, so its next() yields the value that random(n)
        // consumes. Equal states afterwards show that exactly one value was taken.
        RandomSource copy = random;
        const std::int32_t r = random.random(n);
        EXPECT_EQ(r, copy.next() % n);
        EXPECT_EQ(random.state(), copy.state());
        EXPECT_GE(r, 0);
        EXPECT_LT(r, n);
    }
}

// A seed from outside is a plain decimal number that fits 32 bits, or nothing.
TEST(ParseSeed, TakesPlainDecimalNumbersOnly)
{
    struct Case {
        const char *text;
        std::optional<std::uint32_t> seed;
    };
    // Zero is a valid seed and must stay distinct from no seed at all. The twenty-digit case
    // exceeds even 64 bits, so overflow has to be noticed in a wider intermediate value too.
    const Case cases[] = {
        {"0", 0U},
        {"12345", 12345U},
        {"007", 7U},
        {"4294967295", 4294967295U},
        {"4294967296", std::nullopt}, // one past 32 bits
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseSeed(c.text), c.seed) << '"' << c.text << '"';
}

TEST(GenerateCombination, DealStaysTheSameForASeed)
{
    struct Case {
        Fixes fixes;
        std::vector<Combination> deal;
    };
    // These deals pin how many random values a draw takes and in which order; changing either
    // alters what a given seed produces. In the last case 21 and 22 are forced between 20 and 23,
    // so only slots 1 and 6 vary.
    const std::vector<Case> cases = {
        {{}, {{7, 8, 17, 26, 30, 33}, {12, 32, 33, 36, 38, 42}, {6, 17, 21, 30, 32, 39}}},
        {{{3, 7}}, {{3, 4, 7, 29, 33, 36}, {1, 2, 7, 13, 17, 31}, {3, 6, 7, 25, 40, 41}}},
        {{{2, 20}, {5, 23}}, {{18, 20, 21, 22, 23, 37}, {14, 20, 21, 22, 23, 35}, {13, 20, 21, 22, 23, 24}}},
    };
    for (const auto &c : cases) {
        auto table = makeTable(c.fixes);
        RandomSource random;
        // Seeding happens once per case, so the second and third draws also depend on how many
        // values the earlier ones consumed.
        random.seed(12345);
        for (std::size_t d = 0; d < c.deal.size(); ++d) {
            GenerateCombination(*table, static_cast<int>(d), random);
            EXPECT_EQ(column(*table, static_cast<int>(d)), c.deal[d]) << describe(c.fixes) << "draw " << d;
        }
    }
}

// ---- Fixing rules ----

TEST(IsNumberAllowedAt, AllowsExactlyTheRange)
{
    struct Case {
        Fixes fixes;
        Fixes unflagged; // numbers left behind by released slots
        int slot;
        int lowest;
        int highest;
    };
    // The lowest number is the nearest fixed one below plus the slot distance, or the slot's own
    // index if none is fixed there. The highest mirrors this from above, or is the slot plus 37.
    // For slot 4 between 3 at slot 2 and 40 at slot 5, that gives 3 + 2 = 5 and 40 - 1 = 39.
    const std::vector<Case> cases = {
        {{}, {}, 1, 1, 38},
        {{}, {}, 3, 3, 40},
        {{}, {}, 6, 6, 43},
        {{{5, 7}}, {}, 3, 3, 5},
        {{{5, 7}}, {}, 4, 4, 6},
        {{{5, 7}}, {}, 6, 8, 43},
        {{{1, 10}, {4, 20}}, {}, 2, 11, 18},
        {{{1, 10}, {4, 20}}, {}, 3, 12, 19},
        {{{1, 10}, {3, 12}}, {}, 2, 11, 11},
        {{{1, 10}, {2, 20}}, {}, 4, 22, 41},
        // Slot 3 released: its old 12 no longer counts.
        {{{1, 10}}, {{3, 12}}, 2, 11, 39},
        // Released slots in between are skipped.
        {{{1, 10}, {4, 30}}, {{2, 11}}, 3, 12, 29},
        // The tested slot's own flag and number do not matter.
        {{{5, 20}}, {}, 5, 5, 42},
        // Only the nearest fixed slot on each side is asked.
        {{{2, 3}, {5, 40}}, {}, 6, 41, 43},
        {{{2, 3}, {5, 40}}, {}, 1, 1, 2},
        {{{2, 3}, {5, 40}}, {}, 4, 5, 39},
    };
    for (const auto &c : cases) {
        auto table = makeTable(c.fixes);
        for (const auto &u : c.unflagged) {
            // Only the number is written and the flag stays clear, which is the state of a
            // released slot.
            table->FixedNumbers[u.slot - 1] = u.number;
        }
        // The loop runs past both ends of the number range, so -1, 0 and kHighestBall + 1 must be
        // refused as well.
        for (int n = -1; n <= kHighestBall + 1; ++n) {
            const bool inside = n >= c.lowest && n <= c.highest;
            EXPECT_EQ(IsNumberAllowedAt(*table, c.slot, n), inside)
                << describe(c.fixes) << "slot " << c.slot << " number " << n;
        }
    }
}
