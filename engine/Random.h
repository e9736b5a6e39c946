#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The program's one pseudo-random source. It reproduces the classic runtime
// generator: a 64-bit linear congruential state whose upper 32 bits, top bit
// cleared, are the values handed out.
class RandomSource {
public:
    // Seeds from a time in seconds, the way the runtime library does.
    void seed(std::uint32_t seconds);

    // The next non-negative 31-bit value.
    std::int32_t next();

    // next() modulo n; 0 without drawing a value when n is 0.
    std::int32_t random(std::int32_t n);

    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

// A seed written as a plain decimal number 0..4294967295, nothing around it;
// nothing for any other text.
std::optional<std::uint32_t> parseSeed(std::string_view text);

} // namespace engine
