/*
 * Builds the clipboard text slot by slot, giving up at the first unusable number.
 */
#include "engine/PickText.h"

namespace engine {

std::optional<std::string> pickText(const std::array<int, kPositions> &shown)
{
    std::string text;
    for (const int n : shown) {
        if (n < 1 || n > kHighestBall)
            return std::nullopt;
        if (!text.empty())
            text += ' ';
        // 3 / 10 is 0, so 3 becomes "03".
        text += static_cast<char>('0' + n / 10);
        text += static_cast<char>('0' + n % 10);
    }
    return text;
}

} // namespace engine
