#include "engine/FixingRules.h"

namespace engine {

bool IsNumberAllowedAt(const DrawTable &table, int slot, std::int32_t n)
{
    // Room for the slot - 1 smaller numbers before it and the 6 - slot larger ones after it.
    if (n < slot || n > slot + (kHighestBall - kPositions)) {
        return false;
    }
    // The nearest fixed neighbours suffice: the fixed slots already respect each other.
    for (int y = slot + 1; y <= kPositions; ++y) {
        if (table.isFixed(y - 1)) {
            if (static_cast<std::int64_t>(n) >
                static_cast<std::int64_t>(table.FixedNumbers[y - 1]) - (y - slot)) {
                return false;
            }
            break;
        }
    }
    for (int x = slot - 1; x >= 1; --x) {
        if (table.isFixed(x - 1)) {
            if (static_cast<std::int64_t>(n) <
                static_cast<std::int64_t>(table.FixedNumbers[x - 1]) + (slot - x)) {
                return false;
            }
            break;
        }
    }
    return true;
}

} // namespace engine
