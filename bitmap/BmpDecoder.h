#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bitmap {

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

// The text of every failure to read a bitmap's bytes: the file ended early.
inline constexpr const char *kBmpReadErrorText = "ストリームからの読み込みエラー";

// One channel of a 16 or 32 bit pixel, brought to 8 bits. A wider channel
// keeps its most significant bits. A narrower colour channel is padded with
// zero bits, as the toolkit and the system draw it (5 bits of 31 give 248);
// a narrower alpha channel repeats its bits, so that all bits set stay
// opaque (a 1-5-5-5 pixel with its alpha bit set must not come out half
// transparent). A channel without bits reads 0.
class BmpChannel {
public:
    BmpChannel() = default;
    BmpChannel(std::uint32_t mask, bool repeatBits)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), bits_(std::popcount(mask)),
          repeatBits_(repeatBits)
    {}

    std::uint32_t mask() const { return mask_; }

    std::uint32_t to8(std::uint32_t pixel) const
    {
        if (bits_ == 0)
            return 0;
        const std::uint32_t v = (pixel & mask_) >> shift_;
        if (bits_ >= 8)
            return v >> (bits_ - 8);
        std::uint32_t out = v << (8 - bits_);
        if (repeatBits_)
            for (int s = bits_; s < 8; s += bits_)
                out |= out >> s;
        return out & 0xffu;
    }

private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    int bits_ = 0;
    bool repeatBits_ = false;
};

// What a file may ask of us; anything larger is refused as no valid bitmap.
// The byte ceiling bounds the pixels of an uncompressed picture, which the
// file must hold, and every pixel the decoder keeps.
inline constexpr int kMaxBmpSide = 32768;
inline constexpr std::uint64_t kMaxBmpDecodedBytes = std::uint64_t{256} << 20;

// Random access to the bytes of a bitmap file: everything the decoder reads
// comes through here.
class BmpSource {
public:
    virtual ~BmpSource() = default;

    // How far the file is read: its size, or less for a file larger than any
    // valid bitmap.
    virtual std::uint64_t size() const = 0;

    // Fills `into` with the bytes from offset `at` on, all of which lie
    // within size(). Throws runtime::Failure with the read-error text when
    // the file gives fewer.
    virtual void read(std::uint64_t at, std::span<std::uint8_t> into) = 0;
};

// A file held in memory; `bytes` must outlive the source.
class BmpMemorySource final : public BmpSource {
public:
    explicit BmpMemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    void read(std::uint64_t at, std::span<std::uint8_t> into) override;

private:
    std::span<const std::uint8_t> bytes_;
};

// How the decoder reads a source: its first headBytes at once (the headers,
// the colour table, all of a small file), then only what else it needs: each
// kept row of an uncompressed picture where it lies, run-length data from its
// start in chunks of chunkBytes, as far as the data goes. No byte is read
// twice; memory stays within the head, one chunk and the kept pixels.
struct BmpReading {
    std::size_t headBytes = std::size_t{8} << 10;
    std::size_t chunkBytes = std::size_t{1} << 20;
};

// Decodes a Windows bitmap file held in memory, keeping at most the top-left
// keepWidth x keepHeight pixels. The whole file is still checked: a file is
// refused with the same text whatever part is kept (unless the kept part
// itself is beyond the ceiling). Time and memory follow the size of the file
// and of the kept part, not the size the file declares.
// The bytes are untrusted: every failure is a runtime::Failure with the
// program's own text, either "not a valid bitmap" or "the stream ended early".
DecodedBitmap decodeBmpCorner(std::span<const std::uint8_t> bytes, int keepWidth, int keepHeight);

// The same from a source, read as `reading` says; the outcome does not
// depend on it.
DecodedBitmap decodeBmpCorner(BmpSource &file, int keepWidth, int keepHeight, BmpReading reading = {});

// The whole picture.
DecodedBitmap decodeBmp(std::span<const std::uint8_t> bytes);

} // namespace bitmap
