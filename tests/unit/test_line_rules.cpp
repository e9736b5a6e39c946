#include "engine/LineRules.h"
#include "engine/UniformRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Row {
    std::string name;
    LineRules rules;
    NoLineReason reason = NoLineReason::None;
    int number = 0;
    int count = 0;
};

LineRules fixedAt(std::initializer_list<std::pair<int, int>> positionNumbers)
{
    LineRules rules;
    for (const auto &[position, number] : positionNumbers)
        rules.fixed[position] = number;
    return rules;
}

LineRules with(LineRules rules, const NumberSet &required, const NumberSet &excluded = {})
{
    rules.required = required;
    rules.excluded = excluded;
    return rules;
}

NumberSet range(int from, int to)
{
    NumberSet set;
    for (int n = from; n <= to; ++n)
        set.add(n);
    return set;
}

const std::vector<Row> &rows()
{
    using R = NoLineReason;
    static const std::vector<Row> table = {
        {"nothing", {}},
        {"20 fixed in the middle", fixedAt({{2, 20}})},
        {"both ends fixed", fixedAt({{0, 5}, {5, 40}})},
        {"five fixed, one gap", fixedAt({{0, 3}, {1, 9}, {3, 21}, {4, 30}, {5, 41}})},
        {"six fixed", fixedAt({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}})},
        {"one required", with({}, {7})},
        {"lowest and highest required", with({}, {1, 43, 22})},
        {"six required", with({}, {2, 11, 17, 25, 33, 43})},
        {"birthdays left out", with({}, {}, range(1, 31))},
        {"all but six left out", with({}, {}, range(4, 40))},
        {"mixed", with(fixedAt({{3, 25}}), {7, 40}, NumberSet{13, 1, 2, 3, 41})},
        {"fixed and also required", with(fixedAt({{1, 10}}), {10, 30}, {29, 31})},
        {"mixed, two fixed", with(fixedAt({{0, 4}, {4, 33}}), {12, 19}, range(20, 30))},

        {"fixed above 43", fixedAt({{0, 44}}), R::NumberOutOfRange, 44},
        {"fixed below 0", fixedAt({{2, -1}}), R::NumberOutOfRange, -1},
        {"fixed twice", fixedAt({{1, 12}, {4, 12}}), R::FixedTwice, 12},
        {"fixed and left out", with(fixedAt({{3, 30}}), {}, {30}), R::FixedExcluded, 30},
        {"required and left out", with({}, {8, 19}, {19, 8}), R::RequiredExcluded, 8},
        {"seven required", with({}, range(1, 7)), R::TooManyChosen, 0, 7},
        {"four fixed and five required, seven distinct",
         with(fixedAt({{0, 1}, {1, 2}, {2, 3}, {3, 4}}), {1, 2, 10, 11, 12}), R::TooManyChosen, 0, 7},
        {"five left", with({}, {}, range(6, 43)), R::TooFewLeft, 0, 5},
        {"fixed falling", fixedAt({{1, 20}, {2, 15}}), R::FixedOutOfOrder, 15},
        {"fixed without room between", fixedAt({{0, 2}, {2, 3}}), R::FixedOutOfOrder, 3},
        {"fixed without room below", fixedAt({{4, 3}}), R::FixedOutOfOrder, 3},
        {"fixed without room above", fixedAt({{1, 40}}), R::FixedOutOfOrder, 40},
        {"required between adjacent fixed", with(fixedAt({{1, 5}, {2, 9}}), {7}), R::RequiredHasNoPlace, 7},
        {"required below the first slot", with(fixedAt({{0, 10}, {5, 20}}), {3}), R::RequiredHasNoPlace, 3},
        {"three required where two fit", with(fixedAt({{2, 20}}), {5, 6, 7}), R::NoAgreeingLine},
        {"everything below a fixed slot left out", with(fixedAt({{3, 21}}), {}, range(1, 20)),
         R::NoAgreeingLine},
    };
    return table;
}

// The test's own idea of agreement, kept apart from the engine's counts.
struct Agreement {
    std::array<int, kPositions> fixed;
    std::uint64_t required;
    std::uint64_t excluded;

    explicit Agreement(const LineRules &rules)
        : fixed(rules.fixed), required(rules.required.bits()), excluded(rules.excluded.bits())
    {}

    bool holds(const Line &line, std::uint64_t mask) const
    {
        for (int p = 0; p < kPositions; ++p) {
            if (fixed[p] != 0 && line[p] != fixed[p])
                return false;
        }
        return (mask & required) == required && (mask & excluded) == 0;
    }

    // For a line from the engine: a real line first, then the rules.
    bool holds(const Line &line) const
    {
        std::uint64_t mask = 0;
        for (int p = 0; p < kPositions; ++p) {
            if (line[p] < 1 || line[p] > kHighestBall || (p > 0 && line[p] <= line[p - 1]))
                return false;
            mask |= std::uint64_t{1} << line[p];
        }
        return holds(line, mask);
    }
};

std::string show(const Line &line)
{
    std::string text;
    for (const int n : line)
        text += std::to_string(n) + " ";
    return text;
}

// Every line of the game once, every row of the table counted in the same
// pass: one walk of 6,096,454 lines instead of one per row.
std::vector<std::int64_t> bruteForceCounts()
{
    std::vector<Agreement> agreements;
    for (const auto &row : rows())
        agreements.emplace_back(row.rules);
    std::vector<std::int64_t> counts(agreements.size(), 0);
    Line line{};
    std::int64_t lines = 0;
    const auto bit = [](int n) { return std::uint64_t{1} << n; };
    for (line[0] = 1; line[0] <= 38; ++line[0])
        for (line[1] = line[0] + 1; line[1] <= 39; ++line[1])
            for (line[2] = line[1] + 1; line[2] <= 40; ++line[2])
                for (line[3] = line[2] + 1; line[3] <= 41; ++line[3])
                    for (line[4] = line[3] + 1; line[4] <= 42; ++line[4])
                        for (line[5] = line[4] + 1; line[5] <= 43; ++line[5]) {
                            const std::uint64_t mask = bit(line[0]) | bit(line[1]) | bit(line[2]) |
                                                       bit(line[3]) | bit(line[4]) | bit(line[5]);
                            ++lines;
                            for (std::size_t r = 0; r < agreements.size(); ++r)
                                counts[r] += agreements[r].holds(line, mask) ? 1 : 0;
                        }
    EXPECT_EQ(lines, 6096454);
    return counts;
}

TEST(LineRules, CountsEqualACountOfEveryLine)
{
    const auto counts = bruteForceCounts();
    for (std::size_t r = 0; r < rows().size(); ++r) {
        SCOPED_TRACE(rows()[r].name);
        EXPECT_EQ(countLines(rows()[r].rules), counts[r]);
        // Impossible rows are the ones with no line, and the others have some.
        EXPECT_EQ(counts[r] == 0, rows()[r].reason != NoLineReason::None);
    }
}

std::int64_t choose(int n, int k)
{
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

TEST(LineRules, CountsOfShapesWithAKnownFormula)
{
    EXPECT_EQ(countLines({}), 6096454);
    EXPECT_EQ(countLines(with({}, {7})), choose(42, 5));
    EXPECT_EQ(countLines(with({}, {7, 8})), choose(41, 4));
    EXPECT_EQ(countLines(fixedAt({{2, 20}})), choose(19, 2) * choose(23, 3));
    EXPECT_EQ(countLines(with({}, {}, range(1, 31))), choose(12, 6));
    EXPECT_EQ(countLines(with(fixedAt({{0, 1}}), {}, {2})), choose(41, 5));
}

TEST(LineRules, ReasonForEachRow)
{
    for (const auto &row : rows()) {
        SCOPED_TRACE(row.name);
        const LineCheck check = checkRules(row.rules);
        EXPECT_EQ(check.reason, row.reason);
        EXPECT_EQ(check.number, row.number);
        EXPECT_EQ(check.count, row.count);
        EXPECT_EQ(check.drawable(), row.reason == NoLineReason::None);
    }
}

// Every pair of fixed slots, every fixed slot with a required number, and
// two pairs of slots with every rising pair of values and a required number:
// the check says a line exists exactly when the count finds one, and names
// the fault itself rather than falling back to "no agreeing line".
TEST(LineRules, ReasonsAgreeWithTheCountsForEveryFewMarks)
{
    std::vector<LineRules> cases;
    for (int p = 0; p < kPositions; ++p) {
        for (int a = 1; a <= kHighestBall; ++a) {
            for (int q = p + 1; q < kPositions; ++q) {
                for (int b = 1; b <= kHighestBall; ++b) {
                    if (b != a)
                        cases.push_back(fixedAt({{p, a}, {q, b}}));
                }
            }
            for (int n = 1; n <= kHighestBall; ++n)
                cases.push_back(with(fixedAt({{p, a}}), {n}));
        }
    }
    for (const auto &[p, q] : {std::pair{1, 4}, std::pair{2, 3}}) {
        for (int a = 1; a <= kHighestBall; ++a) {
            for (int b = a + 1; b <= kHighestBall; ++b) {
                for (int n = 1; n <= kHighestBall; ++n)
                    cases.push_back(with(fixedAt({{p, a}, {q, b}}), {n}));
            }
        }
    }
    for (const auto &rules : cases) {
        const LineCheck check = checkRules(rules);
        const std::int64_t count = countLines(rules);
        ASSERT_EQ(check.drawable(), count > 0) << show(rules.fixed) << "required " << rules.required.bits();
        ASSERT_NE(check.reason, NoLineReason::NoAgreeingLine) << show(rules.fixed) << rules.required.bits();
    }
}

TEST(LineRules, DrawnLinesAgreeWithTheirRules)
{
    UniformRandom random(43);
    for (const auto &row : rows()) {
        if (row.reason != NoLineReason::None)
            continue;
        SCOPED_TRACE(row.name);
        const Agreement agreement(row.rules);
        for (int i = 0; i < 3000; ++i) {
            const Line line = drawLine(row.rules, random);
            ASSERT_TRUE(agreement.holds(line)) << show(line);
        }
    }
}

// lineAt over all its indices gives rising, agreeing lines, as many as there
// are (the brute-force count above): each agreeing line exactly once, so an
// index drawn uniformly is a line drawn uniformly.
TEST(LineRules, EveryIndexIsADifferentAgreeingLine)
{
    for (const auto &row : rows()) {
        const LineCounts counts(row.rules);
        if (row.reason != NoLineReason::None || counts.total() > 1'000'000)
            continue;
        SCOPED_TRACE(row.name);
        const Agreement agreement(row.rules);
        Line previous{};
        for (std::int64_t i = 0; i < counts.total(); ++i) {
            const Line line = counts.lineAt(i);
            ASSERT_TRUE(agreement.holds(line)) << i << ": " << show(line);
            ASSERT_TRUE(i == 0 || previous < line) << i << ": " << show(previous) << "then " << show(line);
            previous = line;
        }
    }
}

// Pearson's statistic over the numbers' frequencies. The numbers of one line
// are not independent (six to a line, and the rules tie them further), so
// the statistic is not chi-square with (numbers - 1) degrees of freedom; its
// mean and variance come from the exact shares of each number and each pair,
// and it is compared with a chi-square scaled to match them
// (Satterthwaite).
struct FrequencyCheck {
    double statistic = 0;
    double limit = 0; // exceeded with chance 0.001 by fair draws
};

FrequencyCheck checkFrequencies(const LineRules &rules,
                                const std::array<std::int64_t, kHighestBall + 1> &seen, std::int64_t draws)
{
    const auto total = static_cast<double>(countLines(rules));
    std::array<double, kHighestBall + 1> share{};
    std::vector<int> free;
    for (int n = 1; n <= kHighestBall; ++n) {
        LineRules withN = rules;
        withN.required.add(n);
        share[n] = rules.excluded.contains(n) ? 0.0 : static_cast<double>(countLines(withN)) / total;
        if (share[n] > 0 && share[n] < 1)
            free.push_back(n);
        else
            EXPECT_EQ(seen[n], share[n] == 0 ? 0 : draws) << n; // never or always there
    }
    FrequencyCheck check;
    double trace = 0;
    double traceOfSquare = 0;
    for (const int n : free) {
        const double expected = share[n] * static_cast<double>(draws);
        const double off = static_cast<double>(seen[n]) - expected;
        check.statistic += off * off / expected;
        for (const int m : free) {
            LineRules withBoth = rules;
            withBoth.required.add(n);
            withBoth.required.add(m);
            const double both = static_cast<double>(countLines(withBoth)) / total;
            const double scaled = (both - share[n] * share[m]) / std::sqrt(share[n] * share[m]);
            traceOfSquare += scaled * scaled;
            if (n == m)
                trace += scaled;
        }
    }
    const double scale = traceOfSquare / trace;
    const double freedom = trace * trace / traceOfSquare;
    // Wilson and Hilferty's cube-root form of the chi-square quantile.
    const double z = 3.090232; // the standard normal's 0.999 quantile
    const double h = 2.0 / (9.0 * freedom);
    check.limit = scale * freedom * std::pow(1.0 - h + z * std::sqrt(h), 3.0);
    return check;
}

template <typename Draw> FrequencyCheck drawAndCheck(const LineRules &rules, std::int64_t draws, Draw draw)
{
    std::array<std::int64_t, kHighestBall + 1> seen{};
    for (std::int64_t i = 0; i < draws; ++i) {
        for (const int n : draw())
            ++seen[n];
    }
    return checkFrequencies(rules, seen, draws);
}

const std::vector<LineRules> &frequencyRules()
{
    static const std::vector<LineRules> rules = {
        {},
        with(fixedAt({{3, 25}}), {7, 40}, NumberSet{13, 1, 2, 3, 41}),
        with(fixedAt({{0, 4}, {4, 33}}), {12}, range(20, 30)),
    };
    return rules;
}

TEST(LineRules, EachNumberComesUpAsOftenAsItsShareOfLines)
{
    for (const auto &rules : frequencyRules()) {
        SCOPED_TRACE(show(rules.fixed));
        const LineCounts counts(rules);
        UniformRandom random(20240607);
        const FrequencyCheck check = drawAndCheck(rules, 60000, [&] { return counts.draw(random); });
        EXPECT_LT(check.statistic, check.limit);
    }
}

// The same check on a draw that fills the positions in turn, each with a
// number chosen evenly among those that still leave an agreeing line, not by
// the share of lines behind each: it must fail, or the check above proves
// nothing.
TEST(LineRules, TheFrequencyCheckCatchesADrawThatIgnoresTheCounts)
{
    for (const auto &rules : frequencyRules()) {
        SCOPED_TRACE(show(rules.fixed));
        UniformRandom random(20240607);
        const auto positionByPosition = [&] {
            LineRules sofar = rules;
            Line line{};
            for (int p = 0; p < kPositions; ++p) {
                std::vector<int> open;
                for (int n = p == 0 ? 1 : line[p - 1] + 1; n <= kHighestBall; ++n) {
                    sofar.fixed[p] = n;
                    if ((rules.fixed[p] == 0 || rules.fixed[p] == n) && countLines(sofar) > 0)
                        open.push_back(n);
                }
                line[p] = open[random.uniformBelow(open.size())];
                sofar.fixed[p] = line[p];
            }
            return line;
        };
        const FrequencyCheck check = drawAndCheck(rules, 500, positionByPosition);
        EXPECT_GT(check.statistic, check.limit);
    }
}

TEST(UniformRandom, SplitMix64GivesItsPublishedValues)
{
    std::uint64_t state = 0;
    EXPECT_EQ(splitMix64(state), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(splitMix64(state), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(splitMix64(state), 0x06C45D188009454FULL);
}

TEST(UniformRandom, GeneratorGivesItsPublishedValues)
{
    UniformRandom random(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    EXPECT_EQ(random.next(), 11520U);
    EXPECT_EQ(random.next(), 0U);
    EXPECT_EQ(random.next(), 1509978240U);
    EXPECT_EQ(random.next(), 1215971899390074240ULL);
}

// Pinned: a change here changes every seeded draw, and the tests' fixed seeds
// with it.
TEST(UniformRandom, SeededValuesStayTheSame)
{
    UniformRandom random(20240607);
    EXPECT_EQ(random.next(), 0x63D0DD2B6DD41CC6ULL);
    EXPECT_EQ(random.next(), 0xC9DF3A3311D1E5F0ULL);
    EXPECT_EQ(random.next(), 0x3FEDB4C2D00E7BF2ULL);
    EXPECT_EQ(random.next(), 0x1C5E1BB12222CC51ULL);

    UniformRandom numbers(20240607);
    std::vector<std::uint64_t> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.push_back(numbers.uniformBelow(43));
    EXPECT_EQ(drawn, (std::vector<std::uint64_t>{16, 33, 10, 4, 16, 36, 38, 24}));
}

TEST(UniformRandom, StaysBelowTheBound)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    UniformRandom random(7);
    for (const std::uint64_t n :
         {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{43}, std::uint64_t{6096454},
          (std::uint64_t{1} << 32) - 1, std::uint64_t{1} << 32, (std::uint64_t{1} << 32) + 1,
          std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1, kMax - 1, kMax}) {
        SCOPED_TRACE(n);
        std::uint64_t largest = 0;
        for (int i = 0; i < 5000; ++i) {
            const std::uint64_t value = random.uniformBelow(n);
            ASSERT_LT(value, n);
            largest = std::max(largest, value);
        }
        // The top 1/64 of the range is reached (missed by fair draws with a
        // chance below e^-78).
        EXPECT_GE(largest, n - 1 - n / 64);
    }
}

TEST(UniformRandom, SmallBoundsComeUpEvenly)
{
    UniformRandom random(11);
    std::array<int, 2> halves{};
    std::array<int, 43> numbers{};
    for (int i = 0; i < 43000; ++i) {
        ++halves[random.uniformBelow(2)];
        ++numbers[random.uniformBelow(43)];
    }
    EXPECT_NEAR(halves[0], 21500, 500); // 4.8 standard deviations
    for (int n = 0; n < 43; ++n)
        EXPECT_NEAR(numbers[n], 1000, 160) << n; // 5.2 standard deviations
}

// For n = 3 * 2^62 each result should be as likely as any other. Taking
// the remainder makes those below 2^62 twice as likely (half the draws, not
// a third); scaling by multiplication without redrawing makes every third
// result twice as likely.
TEST(UniformRandom, NoBiasWhereRemainderOrPlainScalingWouldShowIt)
{
    const std::uint64_t n = std::uint64_t{3} << 62;
    UniformRandom random(2024);
    int belowQuarter = 0;
    int multiplesOfThree = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint64_t value = random.uniformBelow(n);
        belowQuarter += value < (std::uint64_t{1} << 62) ? 1 : 0;
        multiplesOfThree += value % 3 == 0 ? 1 : 0;
    }
    EXPECT_NEAR(belowQuarter / double(kDraws), 1.0 / 3.0, 0.015);
    EXPECT_NEAR(multiplesOfThree / double(kDraws), 1.0 / 3.0, 0.015);
}

} // namespace
