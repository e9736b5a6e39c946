#pragma once

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kPositions = 6;
inline constexpr int kMaxDraws = 2000;
inline constexpr int kHighestBall = 43;
inline constexpr int kMaxFixed = 5;

// What the user has fixed and what the latest draw run produced.
// Results is row-major by position: the 2000 draws of position 0 come first.
struct DrawTable {
    std::array<std::uint8_t, kPositions> FixedFlags{};
    std::array<std::int32_t, kPositions> FixedNumbers{};
    std::int32_t FixedCount = 0;
    std::array<std::int8_t, kPositions * kMaxDraws> Results{};

    std::int8_t &result(int position, int draw) { return Results[position * kMaxDraws + draw]; }
    std::int8_t result(int position, int draw) const { return Results[position * kMaxDraws + draw]; }

    bool isFixed(int position) const { return FixedFlags[position] != 0; }
    int countFixed() const;
};

} // namespace engine
