#include "engine/UniformRandom.h"

#include <cassert>

namespace engine {

namespace {

constexpr std::uint64_t rotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// Room for the whole product of two 64-bit values.
__extension__ using Unsigned128 = unsigned __int128;

} // namespace

std::uint64_t splitMix64(std::uint64_t &state)
{
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

UniformRandom::UniformRandom(std::uint64_t seed)
{
    for (auto &word : state_)
        word = splitMix64(seed);
}

UniformRandom::UniformRandom(const std::array<std::uint64_t, 4> &state) : state_(state)
{
    assert((state[0] | state[1] | state[2] | state[3]) != 0);
}

std::uint64_t UniformRandom::next()
{
    const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

std::uint64_t UniformRandom::uniformBelow(std::uint64_t n)
{
    assert(n >= 1);
    // The high half of x * n is x scaled to 0 .. n-1. Of the 2^64 values of
    // x, (2^64 mod n) too many land on some results; they are the ones whose
    // low half falls below 2^64 mod n, and are drawn again.
    Unsigned128 product = Unsigned128{next()} * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        const std::uint64_t surplus = (0 - n) % n; // 2^64 mod n
        while (low < surplus) {
            product = Unsigned128{next()} * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

} // namespace engine
