// libFuzzer entry for the bitmap reader, in the mode the program reads
// pictures: only the top-left 38 x 38 pixels are kept. Any input must either
// decode or be refused with platform::Failure, whatever part is kept; a small
// picture's kept part must match its whole decode; decoding from the first
// and last parts of the file, as a file is read, must give the same outcome
// or ask for the whole file. Anything else (a sanitizer report, another
// exception, a wrong size or pixel) is a crash.
#include "platform/BmpDecoder.h"
#include "platform/Failure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr int kShown = 38;
// Whole decodes to compare with stay this small, so that every input runs fast.
constexpr std::int64_t kMaxComparedPixels = 256 * 256;

struct Outcome {
    std::optional<platform::DecodedBitmap> bitmap;
    std::string failure;
};

template <typename Bytes> Outcome decode(const Bytes &bytes, int keepWidth, int keepHeight)
{
    try {
        return {platform::decodeBmpCorner(bytes, keepWidth, keepHeight), {}};
    } catch (const platform::Failure &f) {
        return {std::nullopt, f.what()};
    }
}

// The head, a gap, and two chunks up to the end, cut where the size says.
platform::BmpFileParts inParts(std::span<const std::uint8_t> bytes)
{
    const std::size_t size = bytes.size();
    const std::size_t headEnd = std::min(size, size / 2 + size % 7);
    const std::size_t tailStart = headEnd + (size - headEnd) / 3;
    const std::size_t lastStart = tailStart + (size - tailStart) / 2;
    platform::BmpFileParts parts(size);
    parts.add(0, bytes.first(headEnd));
    parts.add(tailStart, bytes.subspan(tailStart, lastStart - tailStart));
    parts.add(lastStart, bytes.subspan(lastStart));
    return parts;
}

bool sameBitmap(const platform::DecodedBitmap &a, const platform::DecodedBitmap &b)
{
    return a.width == b.width && a.height == b.height && a.declaredWidth == b.declaredWidth &&
           a.declaredHeight == b.declaredHeight && a.hasAlpha == b.hasAlpha && a.pixels == b.pixels;
}

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// `part` must be the top-left corner of `whole`, as large as was asked.
void checkCorner(const platform::DecodedBitmap &part, const platform::DecodedBitmap &whole, int keepWidth,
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
    try {
        const Outcome fromParts = decode(inParts(bytes), kShown, kShown);
        check(fromParts.failure == shown.failure);
        check(!fromParts.bitmap || sameBitmap(*fromParts.bitmap, *shown.bitmap));
    } catch (const platform::BmpBytesNotHeld &) {
    }
    if (!shown.bitmap)
        return 0;

    const platform::DecodedBitmap &b = *shown.bitmap;
    check(b.declaredWidth > 0 && b.declaredHeight > 0);
    check(b.width == std::min(b.declaredWidth, kShown) && b.height == std::min(b.declaredHeight, kShown));
    check(b.pixels.size() == static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    checkCorner(*tiny.bitmap, b, 3, 2);
    if (std::int64_t{b.declaredWidth} * b.declaredHeight <= kMaxComparedPixels)
        checkCorner(b, platform::decodeBmp(bytes), kShown, kShown);
    return 0;
}
