// libFuzzer entry for the bitmap reader, in the mode the program reads
// pictures: only the top-left 38 x 38 pixels are kept. Any input must either
// decode or be refused with runtime::Failure, whatever part is kept; a small
// picture's kept part must match its whole decode; reading the file through a
// small head and small chunks must give the same outcome, and no decode may
// read a byte twice or beyond the end. Anything else (a sanitizer report,
// another exception, a wrong size or pixel) is a crash.
#include "bitmap/BmpDecoder.h"
#include "runtime/Failure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kShown = 38;
// Whole decodes to compare with stay this small, so that every input runs fast.
constexpr std::int64_t kMaxComparedPixels = 256 * 256;

struct Outcome {
    std::optional<bitmap::DecodedBitmap> bitmap;
    std::string failure;
};

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The input as a file, which traps on a read beyond its end or of a byte read
// before.
class CheckedSource final : public bitmap::BmpSource {
public:
    explicit CheckedSource(std::span<const std::uint8_t> bytes) : bytes_(bytes), read_(bytes.size(), false) {}

    std::uint64_t size() const override { return bytes_.size(); }

    void read(std::uint64_t at, std::span<std::uint8_t> into) override
    {
        check(at <= bytes_.size() && into.size() <= bytes_.size() - at);
        for (std::size_t i = 0; i < into.size(); ++i) {
            check(!read_[at + i]);
            read_[at + i] = true;
            into[i] = bytes_[at + i];
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::vector<bool> read_;
};

Outcome decode(std::span<const std::uint8_t> bytes, int keepWidth, int keepHeight,
               bitmap::BmpReading reading = {})
{
    CheckedSource source(bytes);
    try {
        return {bitmap::decodeBmpCorner(source, keepWidth, keepHeight, reading), {}};
    } catch (const runtime::Failure &f) {
        return {std::nullopt, f.what()};
    }
}

// Read sizes that cut the file where its size says.
bitmap::BmpReading smallReads(std::size_t size)
{
    return {size / 2 + size % 7, 1 + size % 13};
}

bool sameBitmap(const bitmap::DecodedBitmap &a, const bitmap::DecodedBitmap &b)
{
    return a.width == b.width && a.height == b.height && a.declaredWidth == b.declaredWidth &&
           a.declaredHeight == b.declaredHeight && a.hasAlpha == b.hasAlpha && a.pixels == b.pixels;
}

// `part` must be the top-left corner of `whole`, as large as was asked.
void checkCorner(const bitmap::DecodedBitmap &part, const bitmap::DecodedBitmap &whole, int keepWidth,
                 int keepHeight)
{
    check(part.declaredWidth == whole.declaredWidth && part.declaredHeight == whole.declaredHeight);
    check(part.width == std::min(whole.width, keepWidth) &&
          part.height == std::min(whole.height, keepHeight));
    check(part.hasAlpha == whole.hasAlpha);
    for (int y = 0; y < part.height; ++y)
        check(std::equal(part.pixels.begin() + y * part.width, part.pixels.begin() + (y + 1) * part.width,
                         whole.pixels.begin() + y * whole.width));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes{data, size};
    const Outcome shown = decode(bytes, kShown, kShown);
    const Outcome tiny = decode(bytes, 3, 2);
    check(shown.bitmap.has_value() == tiny.bitmap.has_value() && shown.failure == tiny.failure);
    const Outcome inPieces = decode(bytes, kShown, kShown, smallReads(size));
    check(inPieces.failure == shown.failure && inPieces.bitmap.has_value() == shown.bitmap.has_value());
    check(!inPieces.bitmap || sameBitmap(*inPieces.bitmap, *shown.bitmap));
    if (!shown.bitmap)
        return 0;

    const bitmap::DecodedBitmap &b = *shown.bitmap;
    check(b.declaredWidth > 0 && b.declaredHeight > 0);
    check(b.width == std::min(b.declaredWidth, kShown) && b.height == std::min(b.declaredHeight, kShown));
    check(b.pixels.size() == static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    checkCorner(*tiny.bitmap, b, 3, 2);
    if (std::int64_t{b.declaredWidth} * b.declaredHeight <= kMaxComparedPixels)
        checkCorner(b, bitmap::decodeBmp(bytes), kShown, kShown);
    return 0;
}
