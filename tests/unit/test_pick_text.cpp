// The text a copy puts on the clipboard.
#include "engine/PickText.h"

#include <gtest/gtest.h>

namespace {

TEST(PickText, TwoDigitsEachInSlotOrderOrNothingWhileASlotShowsNoNumber)
{
    const struct {
        std::array<int, engine::kPositions> shown;
        std::optional<std::string> text;
    } cases[] = {
        {{3, 9, 21, 33, 38, 42}, "03 09 21 33 38 42"},
        {{1, 2, 3, 4, 5, 6}, "01 02 03 04 05 06"},
        {{38, 39, 40, 41, 42, 43}, "38 39 40 41 42 43"},
        // Slot order, as shown, even where that is not ascending.
        {{42, 3, 10, 9, 21, 1}, "42 03 10 09 21 01"},
        {{0, 9, 21, 33, 38, 42}, std::nullopt},
        {{3, 9, 21, 33, 38, 0}, std::nullopt},
        {{0, 0, 0, 0, 0, 0}, std::nullopt},
        {{3, 9, 21, 33, 38, 44}, std::nullopt},
        {{-1, 9, 21, 33, 38, 42}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        EXPECT_EQ(engine::pickText(c.shown), c.text);
    }
}

} // namespace
