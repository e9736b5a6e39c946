#pragma once

#include "engine/DrawTable.h"
#include "engine/UniformRandom.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace engine {

// Six distinct numbers 1..43 in rising order.
using Line = std::array<int, kPositions>;

// Some of the numbers 1..43.
class NumberSet {
public:
    NumberSet() = default;
    NumberSet(std::initializer_list<int> numbers);

    // n must be 1..43.
    void add(int n);
    void remove(int n);
    bool contains(int n) const { return n >= 1 && n <= kHighestBall && (bits_ >> n & 1U) != 0; }
    int size() const;
    bool empty() const { return bits_ == 0; }

    // Bit n stands for the number n.
    std::uint64_t bits() const { return bits_; }

private:
    std::uint64_t bits_ = 0;
};

// What every line of a mark sheet must agree with.
struct LineRules {
    // The number each sorted position must hold; 0 leaves the position open.
    std::array<int, kPositions> fixed{};
    // In every line, at whatever position. A number may be both fixed and
    // required: the fixed slot holds it.
    NumberSet required;
    // In no line.
    NumberSet excluded;
};

// Why no line agrees with a set of rules, for the sheet to put into words.
// Each implies there is no line; None means there is at least one.
enum class NoLineReason {
    None,
    NumberOutOfRange,   // number: a fixed value outside 1..43
    FixedTwice,         // number: fixed at two positions
    FixedExcluded,      // number: both fixed and left out
    RequiredExcluded,   // number: both required and left out
    TooManyChosen,      // count: fixed and required numbers together, over six
    TooFewLeft,         // count: numbers not left out, under six
    FixedOutOfOrder,    // number: a fixed number that does not rise with room enough
                        // after the fixed one before it, or has no room below or above
    RequiredHasNoPlace, // number: required, and no open position can hold it
                        // between the fixed numbers around that position
    NoAgreeingLine,     // each rule can be kept, but not all at once
};

struct LineCheck {
    NoLineReason reason = NoLineReason::None;
    int number = 0; // the number at fault, for the reasons that name one
    int count = 0;  // how many, for TooManyChosen and TooFewLeft
    bool drawable() const { return reason == NoLineReason::None; }
};

// The first reason, in the order of NoLineReason, that no line agrees.
LineCheck checkRules(const LineRules &rules);

// How many lines agree with the rules; 6,096,454 for none.
std::int64_t countLines(const LineRules &rules);

// One agreeing line, every agreeing line equally likely. Requires
// countLines(rules) > 0.
Line drawLine(const LineRules &rules, UniformRandom &random);

// The counts behind countLines and drawLine, made once for many draws.
class LineCounts {
public:
    explicit LineCounts(const LineRules &rules);

    std::int64_t total() const { return completions_[1][0]; }

    // The agreeing line at index 0 .. total()-1, in rising order of lines
    // compared position by position: every agreeing line has one index.
    Line lineAt(std::int64_t index) const;

    // The index lineAt gives `line` at; none for a line that does not agree
    // (or is not six rising numbers 1..43).
    std::optional<std::int64_t> indexOf(const Line &line) const;

    // lineAt of an index drawn uniformly. Requires total() > 0.
    Line draw(UniformRandom &random) const;

private:
    bool mayTake(int number, int position) const;
    bool maySkip(int number) const { return !rules_.required.contains(number); }

    LineRules rules_;
    // completions_[n][p]: the ways to fill positions p..5 from the numbers
    // n..43 once the numbers below n have been placed or passed over.
    std::array<std::array<std::int64_t, kPositions + 1>, kHighestBall + 2> completions_{};
};

} // namespace engine
