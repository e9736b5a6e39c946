#pragma once

#include <array>
#include <cstdint>
#include <exception>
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

// The parts of a file that are held in memory, each at its offset in the
// file, and the file's size. A file read whole is one part.
class BmpFileParts {
public:
    explicit BmpFileParts(std::span<const std::uint8_t> whole) : size_(whole.size()) { add(0, whole); }
    explicit BmpFileParts(std::uint64_t size) : size_(size) {}

    // At most kMaxParts; `bytes` must stay valid while the parts are used.
    void add(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    std::uint64_t size() const { return size_; }

    // The n bytes from offset `at`, which must lie within the file, when one
    // part holds them all; otherwise throws BmpBytesNotHeld.
    const std::uint8_t *at(std::uint64_t at, std::uint64_t n) const;

    static constexpr int kMaxParts = 3;

private:
    struct Part {
        std::uint64_t offset = 0;
        std::span<const std::uint8_t> bytes;
    };
    std::array<Part, kMaxParts> parts_{};
    int count_ = 0;
    std::uint64_t size_ = 0;
};

// Decoding needs bytes of the file that are not held: decode it again from
// the whole file. No failure of the file itself.
class BmpBytesNotHeld : public std::exception {
public:
    const char *what() const noexcept override { return "bitmap bytes not held"; }
};

// Decodes a Windows bitmap file held in memory, keeping at most the top-left
// keepWidth x keepHeight pixels. The whole file is still checked: a file is
// refused with the same text whatever part is kept (unless the kept part
// itself is beyond the ceiling). Time and memory follow the size of the file
// and of the kept part, not the size the file declares.
// The bytes are untrusted: every failure is a platform::Failure with the
// program's own text, either "not a valid bitmap" or "the stream ended early".
DecodedBitmap decodeBmpCorner(std::span<const std::uint8_t> bytes, int keepWidth, int keepHeight);

// The same from parts of a file; the outcome is that of the whole file, or
// BmpBytesNotHeld.
DecodedBitmap decodeBmpCorner(const BmpFileParts &file, int keepWidth, int keepHeight);

// The whole picture.
DecodedBitmap decodeBmp(std::span<const std::uint8_t> bytes);

} // namespace platform
