#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A bitmap as the program uses it: 0xAARRGGBB pixels, row-major, top row
// first, width * height of them. Without alpha every pixel is opaque.
// width and height are those of the part that was kept, the top-left corner
// of the picture the file declares.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    int declaredWidth = 0;
    int declaredHeight = 0;
    bool hasAlpha = false;
    std::vector<std::uint32_t> pixels;
};

// What a file may ask of us; anything larger is refused as no valid bitmap.
// The byte ceiling bounds the pixels of an uncompressed picture, which the
// file must hold, and every pixel the decoder keeps.
inline constexpr int kMaxBmpSide = 32768;
inline constexpr std::uint64_t kMaxBmpDecodedBytes = std::uint64_t{256} << 20;

// Decodes a Windows bitmap file held in memory, keeping at most the top-left
// keepWidth x keepHeight pixels. The whole file is still checked: a file is
// refused with the same text whatever part is kept (unless the kept part
// itself is beyond the ceiling). Time and memory follow the size of the file
// and of the kept part, not the size the file declares.
// The bytes are untrusted: every failure is a platform::Failure with the
// program's own text, either "not a valid bitmap" or "the stream ended early".
DecodedBitmap decodeBmpCorner(std::span<const std::uint8_t> bytes, int keepWidth, int keepHeight);

// The whole picture.
DecodedBitmap decodeBmp(std::span<const std::uint8_t> bytes);

} // namespace platform
