#include "engine/Random.h"

#include <charconv>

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

std::optional<std::uint32_t> parseSeed(std::string_view text)
{
    // from_chars alone would take a leading '-' and stop quietly at junk.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace engine
