#pragma once

#include <array>
#include <cstdint>

namespace engine {

// One step of splitmix64: advances state and returns the next value. Used to
// spread a 64-bit seed over a larger state, so nearby seeds start far apart.
std::uint64_t splitMix64(std::uint64_t &state);

// A 64-bit generator of good statistical quality (xoshiro256**) with
// unbiased bounded draws, for draws that must be fair. Unlike RandomSource it
// copies no runtime's generator, so its values are its own.
class UniformRandom {
public:
    // The state is filled from the seed by splitmix64; every seed is valid.
    explicit UniformRandom(std::uint64_t seed);

    // The raw state, as the generator's authors publish test values for.
    // Must not be all zero: the generator would stay at zero.
    explicit UniformRandom(const std::array<std::uint64_t, 4> &state);

    std::uint64_t next();

    // A value 0 .. n-1, each equally likely, for n >= 1. Multiplies instead
    // of taking a remainder and redraws the few values that would favour the
    // low results.
    std::uint64_t uniformBelow(std::uint64_t n);

private:
    std::array<std::uint64_t, 4> state_;
};

} // namespace engine
