#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A bitmap as the program uses it: 0xAARRGGBB pixels, row-major, top row
// first, width * height of them. Without alpha every pixel is opaque.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<std::uint32_t> pixels;
};

// What a file may ask of us; anything larger is refused as no valid bitmap.
inline constexpr int kMaxBmpSide = 32768;
inline constexpr std::uint64_t kMaxBmpDecodedBytes = std::uint64_t{256} << 20;

// Decodes a Windows bitmap file held in memory. The bytes are untrusted:
// every failure is a platform::Failure with the program's own text, either
// "not a valid bitmap" or "the stream ended early".
DecodedBitmap decodeBmp(std::span<const std::uint8_t> bytes);

} // namespace platform
