#pragma once

#include "engine/DrawTable.h"
#include "engine/Random.h"

#include <cstdint>

namespace engine {

inline constexpr std::int32_t kAllCombinations = 6096454; // 43 over 6

// Binomial coefficient in signed 32-bit arithmetic, multiplied then divided.
std::int32_t Choose(std::int32_t n, std::int32_t k);

// Number of combinations agreeing with the fixed state; recounts FixedCount.
std::int32_t CountCombinations(DrawTable &table);

// Writes one sorted combination agreeing with the fixed state into column d.
// Requires FixedCount to match the flags and at most five fixed positions.
void GenerateCombination(DrawTable &table, int d, RandomSource &random);

// True when column d equals one of the columns 0 .. d-1.
bool RepeatsEarlierDraw(const DrawTable &table, int d);

} // namespace engine
