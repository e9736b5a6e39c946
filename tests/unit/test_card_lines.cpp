// The card of five lines, its text, lines typed by hand, and lines drawn to
// differ from the ones already on the card.
#include "engine/Card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks a card's slots first, then the reading of typed text, and last the numbering and drawing
// of lines under rules. The card tests build up one Card step by step, so each expectation depends
// on the puts and clears before it. The typed-text test is a table of inputs, each with the one
// fault expected. The drawing tests rest on LineCounts, which maps allowed lines to indexes and
// back, and on a ten-line rule set small enough to work out by hand. The tests share only
// constants and helpers, so they can run in any order.
std::string show(const Line &line)
{
    std::string text;
    for (const int n : line)
        text += std::to_string(n) + " ";
    return text;
}

// --- The card

TEST(Card, PutSortsAndRefusesALineAnotherLineHolds)
{
    Card card;
    // Set to a line that no put or clear below touches, so the last check can tell whether either
    // of them moved it.
    card.setCurrent(2);
    EXPECT_TRUE(card.put(0, {42, 3, 33, 9, 38, 21}));
    EXPECT_EQ(card.line(0), (Line{3, 9, 21, 33, 38, 42}));

    // The same numbers in another order are the same line.
    EXPECT_TRUE(card.holdsElsewhere({9, 3, 21, 33, 38, 42}));
    EXPECT_FALSE(card.holdsElsewhere({9, 3, 21, 33, 38, 42}, 0));
    EXPECT_FALSE(card.put(3, {38, 42, 3, 9, 21, 33}));
    EXPECT_FALSE(card.isFilled(3));
    EXPECT_EQ(card.filledCount(), 1);

    // Put again where it already stands, or replaced there: allowed.
    EXPECT_TRUE(card.put(0, {3, 9, 21, 33, 38, 42}));
    EXPECT_TRUE(card.put(3, {1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(card.put(0, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(card.line(0), (Line{3, 9, 21, 33, 38, 42}));

    // Filled lines come in card order, here 0 and then 3, with the empty ones between them
    // skipped.
    EXPECT_EQ(card.linesExcept(), (std::vector<Line>{{3, 9, 21, 33, 38, 42}, {1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(card.linesExcept(0), (std::vector<Line>{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(card.cost(), 2 * kLinePrice);

    card.clear(0);
    EXPECT_FALSE(card.isFilled(0));
    EXPECT_TRUE(card.put(1, {3, 9, 21, 33, 38, 42}));
    // The caller moves the current line, not put or clear.
    EXPECT_EQ(card.current(), 2);
}

TEST(Card, NextEmptyScansFromTheGivenLineWrappingRound)
{
    Card card; // B and D filled
    card.put(1, {1, 2, 3, 4, 5, 6});
    card.put(3, {7, 8, 9, 10, 11, 12});
    const struct {
        int from;
        int expected;
    } cases[] = {
        {0, 0}, {1, 2}, {3, 4}, {4, 4}, {-1, 0}, // before A: from A
        {7, 4},                                  // past E: from E
    };
    for (const auto &c : cases)
        EXPECT_EQ(card.nextEmpty(c.from), c.expected) << "from " << c.from;
    EXPECT_EQ(card.emptyLines(), (std::vector<int>{0, 2, 4}));

    card.put(4, {13, 14, 15, 16, 17, 18});
    EXPECT_EQ(card.nextEmpty(3), 0); // round past E to A
    card.put(0, {19, 20, 21, 22, 23, 24});
    card.put(2, {25, 26, 27, 28, 29, 30});
    EXPECT_TRUE(card.isFull());
    // With no empty line the scan has to end after one round and answer -1, so callers must test
    // for it before using the result as an index.
    EXPECT_EQ(card.nextEmpty(0), -1);
    EXPECT_TRUE(card.emptyLines().empty());
}

TEST(Card, TextListsTheFilledLinesUnderTheirLetters)
{
    Card card;
    EXPECT_EQ(cardText(card), "");
    // Filled out of order and with 43 typed first, so the expected text shows letters following
    // the position on the card and numbers following their sorted order.
    card.put(4, {43, 1, 10, 20, 30, 40});
    card.put(0, {3, 9, 21, 33, 38, 42});
    card.put(2, {5, 6, 7, 8, 9, 11});
    EXPECT_EQ(cardText(card), "A 03 09 21 33 38 42\n"
                              "C 05 06 07 08 09 11\n"
                              "E 01 10 20 30 40 43\n");
}

TEST(Card, YenGroupedByThousands)
{
    // 999 and 1000 stand on either side of the first comma. The smallest 64-bit value is here
    // because its magnitude, 9223372036854775808, does not fit the signed type, so it cannot
    // simply be negated before grouping.
    const struct {
        std::int64_t yen;
        const char *text;
    } cases[] = {
        {0, "0"},
        {200, "200"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {200000, "200,000"},
        {12345600, "12,345,600"},
        {-1000, "-1,000"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(groupedYen(c.yen), c.text) << c.yen;
}

// --- A line typed by hand

TEST(LineEntry, ReadsDigitsAndSeparatorsOfEitherWidthAndNamesTheFirstFault)
{
    using E = EntryError;
    // A number is judged when it ends, before the character that ended it: in "1 50x" the 50 is
    // reported, not the x. More than two digits are out of range whatever the value, so 007 is
    // refused with 7, and a number too long to hold is reported as 999.
    const struct {
        const char *what;
        std::string text;
        EntryError error;
        // Compared only for OutOfRange and Repeated; count only for WrongCount and line only for
        // None. Rows with another error can leave them at their defaults.
        int number = 0;
        int count = 0;
        Line line{};
    } cases[] = {
        {"spaces, sorted on the way", "42 3 33 9 38 21", E::None, 0, 0, {3, 9, 21, 33, 38, 42}},
        {"leading zeros, tabs, commas", "\t01,02, 03 ,04\t05,,06 ", E::None, 0, 0, {1, 2, 3, 4, 5, 6}},
        {"full-width digits and blank",
         "\uFF14\uFF13\u3000\uFF11\u3000\uFF10\uFF17 8 9 10",
         E::None,
         0,
         0,
         {1, 7, 8, 9, 10, 43}},
        {"mixed widths in one number", "1\uFF12 2 3 4 5 6", E::None, 0, 0, {2, 3, 4, 5, 6, 12}},
        {"ideographic and full-width commas",
         "10\u300111\uFF0C12\u3001\u3001 13\uFF0C14 15",
         E::None,
         0,
         0,
         {10, 11, 12, 13, 14, 15}},

        {"a letter", "1 2 3 x 5 6", E::BadCharacter},
        {"a minus sign", "1 2 -3 4 5 6", E::BadCharacter},
        {"a full-width letter", "1 2 3 4 5 \uFF21", E::BadCharacter},
        {"a semicolon", "1;2 3 4 5 6", E::BadCharacter},
        {"a byte that starts no character", "1 2 3 4 5 6\xFF", E::BadCharacter},
        {"a character cut short", "1 2 3 4 5 6\xEF\xBC", E::BadCharacter},
        {"an overlong '1'", "1 2 3 4 5 \xC0\xB1", E::BadCharacter},
        {"an overlong full-width '1'", "1 2 3 4 5 \xF0\x8F\xBC\x91", E::BadCharacter},

        {"zero", "0 1 2 3 4 5", E::OutOfRange, 0},
        {"44", "1 2 3 4 5 44", E::OutOfRange, 44},
        {"three digits", "1 2 3 4 5 100", E::OutOfRange, 100},
        {"three digits, small value", "1 2 3 4 5 007", E::OutOfRange, 7},
        {"too long to hold", "1 2 3 4 5 99999999999999999999", E::OutOfRange, 999},
        {"full-width 50", "1 2 3 4 5 \uFF15\uFF10", E::OutOfRange, 50},

        {"twice", "5 6 7 5 8 9", E::Repeated, 5},
        {"twice, once with a leading zero", "1 2 3 4 5 05", E::Repeated, 5},
        {"twice, once full-width", "1 2 3 4 5 \uFF15", E::Repeated, 5},

        {"nothing", "", E::WrongCount, 0, 0},
        {"only separators", " \u3000,\u3001", E::WrongCount, 0, 0},
        {"five", "1 2 3 4 5", E::WrongCount, 0, 5},
        {"seven", "1 2 3 4 5 6 7", E::WrongCount, 0, 7},

        // The first fault from the left, the count only when nothing else.
        {"out of range before a letter", "1 50 x", E::OutOfRange, 50},
        {"a number ending at a letter", "1 50x", E::OutOfRange, 50},
        {"a letter before out of range", "1 x 50", E::BadCharacter},
        {"repeated before out of range", "1 1 50", E::Repeated, 1},
        {"out of range before repeated", "1 50 1", E::OutOfRange, 50},
        {"repeated past the sixth", "1 2 3 4 5 6 7 1", E::Repeated, 1},
    };
    for (const auto &c : cases) {
        // Names the row in each failure below, since the expectations themselves carry no text.
        SCOPED_TRACE(c.what);
        const LineEntry entry = readLineEntry(c.text);
        EXPECT_EQ(entry.error, c.error);
        EXPECT_EQ(entry.ok(), c.error == E::None);
        if (c.error == E::OutOfRange || c.error == E::Repeated) {
            EXPECT_EQ(entry.number, c.number);
        }
        if (c.error == E::WrongCount) {
            EXPECT_EQ(entry.count, c.count);
        }
        if (c.error == E::None) {
            EXPECT_EQ(entry.line, c.line);
        }
    }
}

// --- Lines that differ

LineRules fixedAt(std::array<int, kPositions> fixed)
{
    // A zero in fixed leaves that position open. The other rules keep their defaults, so callers
    // add required and excluded numbers afterwards.
    LineRules rules;
    rules.fixed = fixed;
    return rules;
}

// Position 5 open between 30 and 41: the ten lines 3 9 21 30 (31..40) 41.
const LineRules kTenLines = fixedAt({3, 9, 21, 30, 0, 41});

Line tenLinesWith(int n)
{
    // Allowed by kTenLines only for n from 31 to 40, since the six numbers must rise.
    return {3, 9, 21, 30, n, 41};
}

// A line given once per index, and none for a line that breaks a rule or is
// not six rising numbers.
TEST(DifferentLines, IndexOfIsTheInverseOfLineAt)
{
    // With 7 fixed third, the required 4 must be one of the two numbers below it, so fixed and
    // required numbers have to be counted together.
    LineRules mixed = fixedAt({0, 0, 7, 0, 0, 0});
    mixed.required = {4};
    mixed.excluded = {10, 11};
    for (const LineRules &rules : {kTenLines, mixed}) {
        const LineCounts counts(rules);
        // Without this an empty count would let the loop below pass with nothing checked.
        ASSERT_GT(counts.total(), 0);
        for (std::int64_t i = 0; i < counts.total(); ++i)
            ASSERT_EQ(counts.indexOf(counts.lineAt(i)), i);
    }

    // Every line of the numbers 1..15 against the mixed rules: an index
    // exactly for those that place 7 third, hold 4 and neither 10 nor 11.
    const LineCounts counts(mixed);
    // By hand: 4 pairs with one of 1, 2, 3, 5, 6, and three numbers come from 8, 9, 12, 13, 14,
    // 15, which makes 5 x 20 = 100 lines.
    int agreeing = 0;
    Line line{};
    // Each upper bound leaves room for the numbers still to come, so the loops visit all 5005
    // rising lines from 1 to 15.
    for (line[0] = 1; line[0] <= 10; ++line[0])
        for (line[1] = line[0] + 1; line[1] <= 11; ++line[1])
            for (line[2] = line[1] + 1; line[2] <= 12; ++line[2])
                for (line[3] = line[2] + 1; line[3] <= 13; ++line[3])
                    for (line[4] = line[3] + 1; line[4] <= 14; ++line[4])
                        for (line[5] = line[4] + 1; line[5] <= 15; ++line[5]) {
                            const bool agrees = line[2] == 7 &&
                                                std::count(line.begin(), line.end(), 4) == 1 &&
                                                std::count(line.begin(), line.end(), 10) == 0 &&
                                                std::count(line.begin(), line.end(), 11) == 0;
                            const std::optional<std::int64_t> index = counts.indexOf(line);
                            // Checks both ways: a line that breaks a rule gets no index, and one
                            // that keeps them all must have one.
                            ASSERT_EQ(index.has_value(), agrees) << show(line);
                            if (index) {
                                ++agreeing;
                                ASSERT_EQ(counts.lineAt(*index), line) << show(line);
                            }
                        }
    EXPECT_GT(agreeing, 0);

    const LineCounts all{LineRules{}};
    // Six numbers out of 43 with no rules: 43 choose 6.
    ASSERT_EQ(all.total(), 6096454);
    // Steps of 1009 sample about six thousand indexes instead of six million. The last one reached
    // is 6096378, so the final index is checked separately below.
    for (std::int64_t i = 0; i < all.total(); i += 1009)
        ASSERT_EQ(all.indexOf(all.lineAt(i)), i);
    EXPECT_EQ(all.indexOf(all.lineAt(all.total() - 1)), all.total() - 1);

    // In turn: out of order, a number twice, below 1 and above 43.
    for (const Line &notALine : {Line{9, 3, 21, 33, 38, 42}, Line{3, 3, 21, 33, 38, 42},
                                 Line{0, 3, 21, 33, 38, 42}, Line{3, 9, 21, 33, 38, 44}})
        EXPECT_FALSE(all.indexOf(notALine).has_value()) << show(notALine);
    // The first line breaks the fixed 41 in the last position, the second the fixed 30 in the
    // fourth.
    EXPECT_FALSE(LineCounts(kTenLines).indexOf({3, 9, 21, 30, 42, 43}).has_value());
    EXPECT_FALSE(LineCounts(kTenLines).indexOf({3, 9, 21, 31, 35, 41}).has_value());
}

// Drawing every line left gives each exactly once, none of those avoided;
// an avoided line the rules do not allow, or one avoided twice, takes away
// nothing more.
TEST(DifferentLines, DrawingAllThatAreLeftGivesEachOnce)
{
    const LineCounts counts(kTenLines);
    ASSERT_EQ(counts.total(), 10);
    // Only 31, 36 and 40 take a line away, which leaves 10 - 3 = 7.
    const std::vector<Line> avoid{
        tenLinesWith(31), tenLinesWith(36), {1, 2, 3, 4, 5, 6}, tenLinesWith(40), tenLinesWith(40)};
    ASSERT_EQ(linesLeft(counts, avoid), 7);
    std::set<Line> expected;
    for (const int n : {32, 33, 34, 35, 37, 38, 39})
        expected.insert(tenLinesWith(n));

    for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U}) {
        UniformRandom random(seed);
        const std::vector<Line> drawn = drawDifferentLines(counts, avoid, 7, random);
        // Together with the set comparison this rules out repeats: seven lines drawn that form a
        // set of seven must all differ.
        ASSERT_EQ(drawn.size(), 7U);
        EXPECT_EQ(std::set<Line>(drawn.begin(), drawn.end()), expected) << "seed " << seed;
    }
    // Without rules 1 2 3 4 5 6 is an allowed line as well, so four distinct lines are taken away;
    // the second 40 still counts for nothing.
    EXPECT_EQ(linesLeft(LineCounts(LineRules{}), avoid), 6096454 - 4);
}

// Two lines drawn from the seven left: each of the 42 ordered pairs equally
// likely. Pearson's statistic against the chi-square limit for 41 degrees of
// freedom exceeded by fair draws with chance 0.001.
TEST(DifferentLines, EveryOrderedPairEquallyLikely)
{
    const LineCounts counts(kTenLines);
    const std::vector<Line> avoid{tenLinesWith(31), tenLinesWith(36), tenLinesWith(40)};
    UniformRandom random(20240607);
    std::map<std::pair<Line, Line>, int> seen;
    const int draws = 42000;
    for (int i = 0; i < draws; ++i) {
        const std::vector<Line> pair = drawDifferentLines(counts, avoid, 2, random);
        ASSERT_NE(pair[0], pair[1]);
        // The key keeps the order of drawing, so a bias in which line comes first shows up as well
        // as one in which lines are chosen.
        ++seen[{pair[0], pair[1]}];
    }
    // A pair never drawn has no entry in the map and would be left out of the sum below, so all 7
    // x 6 must be present first.
    ASSERT_EQ(seen.size(), 42U);
    // 1000 draws for each pair. If every count were off by 30, each would add 900 / 1000 = 0.9,
    // 37.8 in all, and pass; off by 45 they would add up to 85.05 and fail.
    const double expected = draws / 42.0;
    double statistic = 0;
    for (const auto &[pair, times] : seen)
        statistic += (times - expected) * (times - expected) / expected;
    EXPECT_LT(statistic, 74.74);
}

} // namespace
