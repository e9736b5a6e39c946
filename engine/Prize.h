#pragma once

#include "engine/LineRules.h"

namespace engine {

// How a line of the card fares against a draw's result.
struct Verdict {
    // 1..5 for 1等..5等, 0 for はずれ.
    int tier = 0;
    // The line's numbers among the draw's six main numbers.
    NumberSet matched;
    // The line holds the bonus number and it makes the line 2等: the bonus
    // counts for that tier alone.
    bool bonusCounts = false;
    bool won() const { return tier != 0; }
};

// 1等 all six main numbers; 2等 five and the bonus; 3等 five; 4等 four; 5等
// three. `mainNumbers` in any order; `bonus` is not among them.
Verdict judgeLine(const Line &line, const Line &mainNumbers, int bonus);

} // namespace engine
