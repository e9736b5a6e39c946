#include "platform/Entropy.h"

#include <windows.h>

// After windows.h, whose types it uses.
#include <bcrypt.h>

namespace platform {

std::optional<std::uint64_t> systemEntropySeed()
{
    unsigned char bytes[8];
    // The system's preferred generator, without opening an algorithm handle.
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return std::nullopt;
    std::uint64_t seed = 0;
    for (const unsigned char byte : bytes)
        seed = seed << 8 | byte;
    return seed;
}

} // namespace platform
