#pragma once

#include "engine/LineRules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A slip's five lines, A to E, each six numbers or empty.
inline constexpr int kCardLines = 5;
// What one filled line costs, in yen.
inline constexpr int kLinePrice = 200;

class Card {
public:
    const std::optional<Line> &line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    bool isFilled(int index) const { return line(index).has_value(); }
    int filledCount() const;
    int emptyCount() const { return kCardLines - filledCount(); }
    bool isFull() const { return emptyCount() == 0; }
    // The filled lines' cost in yen.
    int cost() const { return filledCount() * kLinePrice; }

    // The line the next draw goes into; -1 while the card is full and the
    // user has chosen none.
    int current() const { return current_; }
    void setCurrent(int index) { current_ = index; }

    // The first empty line at `from` or after it, wrapping round; -1 if
    // none is empty.
    int nextEmpty(int from) const;
    // The empty lines, in order A..E.
    std::vector<int> emptyLines() const;

    // The line other than `except` that holds `candidate` (in any order),
    // -1 for none.
    int indexHolding(const Line &candidate, int except = -1) const;
    bool holdsElsewhere(const Line &candidate, int except = -1) const
    {
        return indexHolding(candidate, except) >= 0;
    }
    // The filled lines other than `except`.
    std::vector<Line> linesExcept(int except = -1) const;

    // Line `index` becomes `numbers` (sorted here). Refused, with nothing
    // changed, when another line holds the same six numbers.
    bool put(int index, Line numbers);
    void clear(int index);

private:
    std::array<std::optional<Line>, kCardLines> lines_{};
    int current_ = 0;
};

// "A".."E".
char lineLetter(int index);

// The card's filled lines as text, one per line, "A 03 09 21 33 38 42\n"
// (the letter, a space, the numbers two digits each); empty if none.
std::string cardText(const Card &card);

// An amount of yen with thousands separated: "1,000".
std::string groupedYen(std::int64_t yen);

// --- A line written by hand

enum class EntryError {
    None,
    BadCharacter, // a character other than a digit or a separator
    OutOfRange,   // number: below 1 or over 43
    Repeated,     // number: written twice
    WrongCount,   // count: how many numbers were written, not six
};

struct LineEntry {
    EntryError error = EntryError::None;
    int number = 0; // for OutOfRange and Repeated
    int count = 0;  // for WrongCount
    Line line{};    // sorted, when error is None
    bool ok() const { return error == EntryError::None; }
};

// Six numbers as the user types them (UTF-8): digits half- or full-width,
// separated by blanks (also the full-width one), commas, "、" or "，".
// The first fault found, reading left to right; the count is judged last.
LineEntry readLineEntry(std::string_view utf8);

// --- Lines that differ from every other

// How many lines agreeing with `counts` are none of `avoid` (which may hold
// lines that do not agree: they take nothing away).
std::int64_t linesLeft(const LineCounts &counts, std::span<const Line> avoid);

// `howMany` different lines agreeing with `counts`, none of them in `avoid`,
// every such set equally likely, in the order drawn. Requires
// linesLeft(counts, avoid) >= howMany. Bounded work: no retry.
std::vector<Line> drawDifferentLines(const LineCounts &counts, std::span<const Line> avoid, int howMany,
                                     UniformRandom &random);

} // namespace engine
