/*
 * Counts and draws combinations when some positions of the table are fixed in advance.
 * CountCombinations multiplies the choices in each gap between fixed numbers; GenerateCombination
 * fills one column from left to right, keeping it ascending; RepeatsEarlierDraw compares that
 * column with those before it. A caller that redraws repeats must ask for no more columns than the
 * count, or the redrawing never ends. Fixed numbers have to ascend with their positions.
 */
#include "engine/Combinations.h"

#include <utility>

namespace engine {

int DrawTable::countFixed() const
{
    int count = 0;
    for (const auto flag : FixedFlags) {
        if (flag != 0) {
            ++count;
        }
    }
    return count;
}

namespace {

// Wraps like a 32-bit register would; the conversion is modular since C++20.
std::int32_t wrapped(std::int64_t value)
{
    return static_cast<std::int32_t>(value);
}

} // namespace

// Multiplies n down to n - k + 1, then divides by k!: Choose(5, 2) is 20 / 2 = 10. With k = 0 both
// loops are skipped and the result is 1; an n from 0 to k - 1 brings in a zero factor.
std::int32_t Choose(std::int32_t n, std::int32_t k)
{
    std::int32_t p = 1;
    const std::int64_t last = static_cast<std::int64_t>(n) - k + 1;
    for (std::int64_t i = n; i >= last; --i) {
        p = wrapped(static_cast<std::int64_t>(p) * i);
    }
    for (std::int32_t j = k; j >= 2; --j) {
        p /= j;
    }
    return p;
}

std::int32_t CountCombinations(DrawTable &table)
{
    std::int32_t product = 1;
    std::int32_t previous = 0; // number of the last fixed position, 0 before the first
    std::int32_t gap = 0;      // free positions since the last fixed one
    std::int32_t fixed = 0;
    for (int p = 0; p < kPositions; ++p) {
        if (!table.isFixed(p)) {
            ++gap;
            continue;
        }
        const std::int32_t v = table.FixedNumbers[p];
        // With only index 2 fixed, at 10, this is Choose(9, 2) = 36; the free tail then gives
        // Choose(33, 3) = 5456, together 196416.
        product = wrapped(static_cast<std::int64_t>(product) * Choose(v - previous - 1, gap));
        previous = v;
        gap = 0;
        ++fixed;
    }
    table.FixedCount = fixed;
    // 43 over 6 does not survive the 32-bit product in Choose, hence the constant.
    if (fixed == 0) {
        return kAllCombinations;
    }
    return wrapped(static_cast<std::int64_t>(product) * Choose(kHighestBall - previous, gap));
}

void GenerateCombination(DrawTable &table, int d, RandomSource &random)
{
    for (int r = 0; r < kPositions; ++r) {
        if (table.isFixed(r)) {
            table.result(r, d) = static_cast<std::int8_t>(table.FixedNumbers[r]);
            continue;
        }

        int before = -1;
        for (int q = r - 1; q >= 0; --q) {
            if (table.isFixed(q)) {
                before = q;
                break;
            }
        }
        int after = -1;
        for (int q = r + 1; q < kPositions; ++q) {
            if (table.isFixed(q)) {
                after = q;
                break;
            }
        }

        // Values below the previous fixed number cannot collide, so the test starts there.
        std::int32_t size = kHighestBall;
        std::int32_t lowest = 1;
        int testFrom = 0;
        if (before >= 0) {
            // Neighbours fixed at 10 and 20 give lowest 11 and size 9, for 11 to 19.
            lowest = table.FixedNumbers[before] + 1;
            testFrom = before;
            size = (after >= 0 ? table.FixedNumbers[after] : kHighestBall + 1) - lowest;
        } else if (after >= 0) {
            // Keeps numbers back for the free positions still to come: with 6 fixed at index 5,
            // index 0 has size 1 and index 1 has size 2.
            size = table.FixedNumbers[after] - (after - r);
        }

        // Ends only if the range still holds an unused number.
        for (;;) {
            const std::int32_t candidate = lowest + random.random(size);
            table.result(r, d) = static_cast<std::int8_t>(candidate);
            bool taken = false;
            for (int q = testFrom; q < r; ++q) {
                if (table.result(q, d) == candidate) {
                    taken = true;
                    break;
                }
            }
            if (!taken) {
                break;
            }
        }

        // Inserts the new number in order: 5, 9 and a new 7 become 5, 7, 9. Earlier fixed numbers
        // are smaller than it and stay put.
        for (int j = 0; j < r; ++j) {
            if (table.result(j, d) > table.result(r, d)) {
                std::swap(table.result(j, d), table.result(r, d));
            }
        }
    }
}

// Columns are ascending, so equal sets match position by position.
bool RepeatsEarlierDraw(const DrawTable &table, int d)
{
    for (int e = 0; e < d; ++e) {
        bool same = true;
        for (int p = 0; p < kPositions; ++p) {
            if (table.result(p, d) != table.result(p, e)) {
                same = false;
                break;
            }
        }
        if (same) {
            return true;
        }
    }
    return false;
}

} // namespace engine
