#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// 64 bits from the system's own random source, to seed the draws with: Linux's
// getrandom(2), or /dev/urandom where that call is missing; Windows'
// BCryptGenRandom. Nothing when the system gives none.
std::optional<std::uint64_t> systemEntropySeed();

} // namespace platform
