#include "engine/LineRules.h"

#include <bit>
#include <cassert>

namespace engine {

NumberSet::NumberSet(std::initializer_list<int> numbers)
{
    for (const int n : numbers)
        add(n);
}

void NumberSet::add(int n)
{
    assert(n >= 1 && n <= kHighestBall);
    if (n >= 1 && n <= kHighestBall) // a shift past 63 would be undefined
        bits_ |= std::uint64_t{1} << n;
}

void NumberSet::remove(int n)
{
    if (n >= 1 && n <= kHighestBall)
        bits_ &= ~(std::uint64_t{1} << n);
}

int NumberSet::size() const
{
    return std::popcount(bits_);
}

LineCounts::LineCounts(const LineRules &rules) : rules_(rules)
{
    // Past the last number a line is complete only when every position is
    // filled. Walking the numbers downwards, each is either placed at the
    // next open position or passed over.
    completions_[kHighestBall + 1][kPositions] = 1;
    for (int n = kHighestBall; n >= 1; --n) {
        for (int p = 0; p <= kPositions; ++p) {
            std::int64_t ways = 0;
            if (p < kPositions && mayTake(n, p))
                ways += completions_[n + 1][p + 1];
            if (maySkip(n))
                ways += completions_[n + 1][p];
            completions_[n][p] = ways;
        }
    }
}

bool LineCounts::mayTake(int number, int position) const
{
    // A number fixed at a later position and placed here leaves that position
    // nothing it can hold, so its count comes out zero without a check.
    const int fixed = rules_.fixed[position];
    return !rules_.excluded.contains(number) && (fixed == 0 || fixed == number);
}

Line LineCounts::lineAt(std::int64_t index) const
{
    assert(index >= 0 && index < total());
    // The lines through "place n" come before those through "pass n over",
    // so index picks a branch by comparing with the first one's count: each
    // branch taken with the share of lines behind it.
    Line line{};
    int p = 0;
    for (int n = 1; n <= kHighestBall && p < kPositions; ++n) {
        const std::int64_t placed = mayTake(n, p) ? completions_[n + 1][p + 1] : 0;
        if (index < placed) {
            line[p++] = n;
        } else {
            index -= placed;
        }
    }
    assert(p == kPositions);
    return line;
}

std::optional<std::int64_t> LineCounts::indexOf(const Line &line) const
{
    // lineAt's walk, the index summed instead of spent: a number passed over
    // where it could have been placed steps past the lines that place it. A
    // number the rules let the line neither place nor pass over, or a
    // position left unfilled, means the line does not agree.
    std::int64_t index = 0;
    int p = 0;
    for (int n = 1; n <= kHighestBall; ++n) {
        if (p < kPositions && line[p] == n) {
            if (!mayTake(n, p))
                return std::nullopt;
            ++p;
        } else {
            if (!maySkip(n))
                return std::nullopt;
            if (p < kPositions && mayTake(n, p))
                index += completions_[n + 1][p + 1];
        }
    }
    if (p < kPositions)
        return std::nullopt;
    assert(index < total());
    return index;
}

Line LineCounts::draw(UniformRandom &random) const
{
    assert(total() > 0);
    return lineAt(static_cast<std::int64_t>(random.uniformBelow(static_cast<std::uint64_t>(total()))));
}

std::int64_t countLines(const LineRules &rules)
{
    return LineCounts(rules).total();
}

Line drawLine(const LineRules &rules, UniformRandom &random)
{
    return LineCounts(rules).draw(random);
}

namespace {

// The fixed positions around p: the nearest on each side, or the ends of the
// line standing in for them as a fixed 0 at -1 and a fixed 44 at 6.
struct Bounds {
    int leftPosition = -1;
    int leftNumber = 0;
    int rightPosition = kPositions;
    int rightNumber = kHighestBall + 1;
};

Bounds boundsAround(const LineRules &rules, int p)
{
    Bounds bounds;
    for (int q = p - 1; q >= 0; --q) {
        if (rules.fixed[q] != 0) {
            bounds.leftPosition = q;
            bounds.leftNumber = rules.fixed[q];
            break;
        }
    }
    for (int q = p + 1; q < kPositions; ++q) {
        if (rules.fixed[q] != 0) {
            bounds.rightPosition = q;
            bounds.rightNumber = rules.fixed[q];
            break;
        }
    }
    return bounds;
}

// n at position p leaves enough distinct numbers for the positions between
// p and the fixed ones around it.
bool fitsAt(const Bounds &bounds, int n, int p)
{
    return n - bounds.leftNumber >= p - bounds.leftPosition &&
           bounds.rightNumber - n >= bounds.rightPosition - p;
}

} // namespace

LineCheck checkRules(const LineRules &rules)
{
    NumberSet fixedNumbers;
    for (const int n : rules.fixed) {
        if (n < 0 || n > kHighestBall)
            return {NoLineReason::NumberOutOfRange, n, 0};
        if (n == 0)
            continue;
        if (fixedNumbers.contains(n))
            return {NoLineReason::FixedTwice, n, 0};
        fixedNumbers.add(n);
    }
    for (const int n : rules.fixed) {
        if (n != 0 && rules.excluded.contains(n))
            return {NoLineReason::FixedExcluded, n, 0};
    }
    if (const std::uint64_t both = rules.required.bits() & rules.excluded.bits(); both != 0)
        return {NoLineReason::RequiredExcluded, std::countr_zero(both), 0};

    const int chosen = std::popcount(fixedNumbers.bits() | rules.required.bits());
    if (chosen > kPositions)
        return {NoLineReason::TooManyChosen, 0, chosen};
    const int left = kHighestBall - rules.excluded.size();
    if (left < kPositions)
        return {NoLineReason::TooFewLeft, 0, left};

    // Each fixed number against the one before it, or the bottom of the
    // range, and against the top.
    for (int p = 0; p < kPositions; ++p) {
        const int n = rules.fixed[p];
        if (n == 0)
            continue;
        Bounds bounds = boundsAround(rules, p);
        bounds.rightPosition = kPositions;
        bounds.rightNumber = kHighestBall + 1;
        const bool afterPrevious = n - bounds.leftNumber >= p - bounds.leftPosition;
        const bool roomAbove = bounds.rightNumber - n >= bounds.rightPosition - p;
        if (!afterPrevious || !roomAbove)
            return {NoLineReason::FixedOutOfOrder, n, 0};
    }

    for (int n = 1; n <= kHighestBall; ++n) {
        if (!rules.required.contains(n) || fixedNumbers.contains(n))
            continue;
        bool placeable = false;
        for (int p = 0; p < kPositions && !placeable; ++p)
            placeable = rules.fixed[p] == 0 && fitsAt(boundsAround(rules, p), n, p);
        if (!placeable)
            return {NoLineReason::RequiredHasNoPlace, n, 0};
    }

    if (countLines(rules) == 0)
        return {NoLineReason::NoAgreeingLine, 0, 0};
    return {};
}

} // namespace engine
