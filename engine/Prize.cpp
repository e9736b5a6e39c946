/*
 * Judges a line by how many of its numbers were drawn, in whatever order, letting the bonus matter
 * only when exactly five match.
 */
#include "engine/Prize.h"

namespace engine {

Verdict judgeLine(const Line &line, const Line &mainNumbers, int bonus)
{
    NumberSet drawn;
    for (const int n : mainNumbers)
        drawn.add(n);
    Verdict verdict;
    bool holdsBonus = false;
    for (const int n : line) {
        if (drawn.contains(n))
            verdict.matched.add(n);
        holdsBonus = holdsBonus || n == bonus;
    }
    switch (verdict.matched.size()) {
    case 6:
        verdict.tier = 1;
        break;
    case 5:
        verdict.tier = holdsBonus ? 2 : 3;
        break;
    // Four matches plus the bonus still give tier 4; holdsBonus is not read here.
    case 4:
        verdict.tier = 4;
        break;
    case 3:
        verdict.tier = 5;
        break;
    default:
        break;
    }
    verdict.bonusCounts = verdict.tier == 2;
    return verdict;
}

} // namespace engine
