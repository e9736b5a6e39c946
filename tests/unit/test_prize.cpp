// How a line fares against a draw's six main numbers and its bonus.
#include "engine/Prize.h"

#include <gtest/gtest.h>

namespace {

using engine::Line;
using engine::NumberSet;

TEST(Prize, EachTierAndTheBonusOnlyForTheSecond)
{
    // In no particular order, as a result may list them.
    const Line kMain{38, 3, 42, 21, 9, 33};
    const int kBonus = 17;
    // The bonus counts only beside five matches. The line {3, 9, 17, 21, 33, 40} holds four main
    // numbers and 17, and still expects tier 4 with bonusCounts false, the same as four without
    // it.
    const struct {
        const char *what;
        Line line;
        int tier;
        NumberSet matched;
        bool bonusCounts;
    } cases[] = {
        {"all six", {3, 9, 21, 33, 38, 42}, 1, {3, 9, 21, 33, 38, 42}, false},
        {"five and the bonus", {3, 9, 17, 21, 33, 38}, 2, {3, 9, 21, 33, 38}, true},
        {"five", {3, 9, 21, 33, 40, 42}, 3, {3, 9, 21, 33, 42}, false},
        {"four and the bonus", {3, 9, 17, 21, 33, 40}, 4, {3, 9, 21, 33}, false},
        {"four", {1, 3, 9, 21, 33, 40}, 4, {3, 9, 21, 33}, false},
        {"three and the bonus", {1, 17, 21, 38, 42, 43}, 5, {21, 38, 42}, false},
        {"three", {1, 2, 9, 38, 42, 43}, 5, {9, 38, 42}, false},
        {"two and the bonus", {3, 9, 17, 40, 41, 43}, 0, {3, 9}, false},
        {"the bonus alone", {1, 2, 4, 5, 6, 17}, 0, {}, false},
        {"none", {1, 2, 4, 5, 6, 7}, 0, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Verdict verdict = engine::judgeLine(c.line, kMain, kBonus);
        EXPECT_EQ(verdict.tier, c.tier);
        // Tier 0 stands for no prize, so won() must be false there, even for two matches and the
        // bonus.
        EXPECT_EQ(verdict.won(), c.tier != 0);
        // The matched set never holds the bonus: for {3, 9, 17, 21, 33, 38} it is the five main
        // numbers without 17.
        EXPECT_EQ(verdict.matched.bits(), c.matched.bits());
        EXPECT_EQ(verdict.bonusCounts, c.bonusCounts);
    }
}

} // namespace
