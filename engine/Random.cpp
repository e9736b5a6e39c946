#include "engine/Random.h"

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 0x0000015A00004E35ULL;
constexpr std::uint32_t kSeedMultiplier = 22695477U;

} // namespace

void RandomSource::seed(std::uint32_t seconds)
{
    // Only the lower half is stirred; the upper half starts at zero.
    const std::uint32_t lower = seconds * kSeedMultiplier + 1U;
    state_ = lower;
}

std::int32_t RandomSource::next()
{
    state_ = state_ * kMultiplier + 1U;
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFU);
}

std::int32_t RandomSource::random(std::int32_t n)
{
    if (n == 0) {
        return 0;
    }
    return next() % n;
}

} // namespace engine
