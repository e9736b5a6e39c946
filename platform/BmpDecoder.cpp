/*
 * Turns a BMP held in memory into 32-bit pixels, alpha in the top byte, with the top row first
 * whichever way the file stores them. The headers are read and checked first and boiled down to a
 * Layout, which holds the size, the channel masks, the palette and the place where the pixels
 * start. The compression then picks the run-length or the plain decoder. Both rely on what the
 * Layout has settled and check only the pixel data themselves, so neither may run before it is
 * filled. Bad input leaves as a Failure with one of two texts: contents that break the format, or
 * data that end too soon.
 */
#include "platform/BmpDecoder.h"

#include "platform/Failure.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace platform {

namespace {

const char *const kInvalidText = "ビットマップイメージが不正です";
const char *const kReadErrorText = "ストリームからの読み込みエラー";

[[noreturn]] void throwInvalid()
{
    throw Failure(kInvalidText);
}

[[noreturn]] void throwReadError()
{
    throw Failure(kReadErrorText);
}

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

constexpr std::uint32_t kOpaque = 0xff000000u;

// Little-endian reads; callers have checked that the bytes are there.
std::uint16_t readU16(std::span<const std::uint8_t> b, std::uint64_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t readU32(std::span<const std::uint8_t> b, std::uint64_t at)
{
    // Each byte is widened before its shift: as a plain int, a byte of 0x80 or more moved up by 24
    // would run into the sign bit.
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::int32_t readI32(std::span<const std::uint8_t> b, std::uint64_t at)
{
    return static_cast<std::int32_t>(readU32(b, at));
}

// One channel of a 16 or 32 bit pixel, brought to 8 bits. A wider channel
// keeps its most significant bits. A narrower colour channel is padded with
// zero bits, as the toolkit and the system draw it (5 bits of 31 give 248);
// a narrower alpha channel repeats its bits, so that all bits set stay
// opaque (a 1-5-5-5 pixel with its alpha bit set must not come out half
// transparent).
class Channel {
public:
    Channel() = default;
    // An empty mask gets shift 0, because countr_zero(0) is 32 and shifting a 32-bit value that
    // far is undefined.
    Channel(std::uint32_t mask, bool repeatBits)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), bits_(std::popcount(mask)),
          repeatBits_(repeatBits)
    {}

    std::uint32_t mask() const { return mask_; }

    // Not to be called on a repeating channel with an empty mask: with bits_ at 0 the loop below
    // would never end. maskedColor asks hasAlpha first for that reason.
    std::uint32_t to8(std::uint32_t pixel) const
    {
        const std::uint32_t v = (pixel & mask_) >> shift_;
        if (bits_ >= 8)
            return v >> (bits_ - 8);
        // The value moves to the top of the byte, then copies of it fill the rest. Four alpha bits
        // 0xA give 0xA0, then 0xAA; a single set bit grows through 0x80, 0xC0, 0xF0 and 0xFE to
        // 0xFF.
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

// With the trailing zeros gone, an unbroken run of ones plus one shares no bit with the run.
// 0x07e0 becomes 0x3f, and 0x3f & 0x40 is 0; 0x0500 becomes 5, and 5 & 6 is 4, so it is refused.
bool isContiguous(std::uint32_t mask)
{
    if (mask == 0)
        return true;
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

struct Layout {
    // Sides are kept in 64 bits so that negating the lowest 32-bit height and multiplying width by
    // height cannot overflow.
    std::int64_t width = 0;
    std::int64_t height = 0; // always positive
    bool topDown = false;
    unsigned bpp = 0;
    std::uint32_t compression = kRgb;
    bool hasAlpha = false;
    Channel red, green, blue, alpha;
    std::vector<std::uint32_t> palette;
    // Counted from the start of the file. readLayout leaves it no greater than the file's size, so
    // the decoders can subtract it from the size without wrapping.
    std::uint64_t dataStart = 0;
};

void checkMasks(const Layout &l)
{
    const std::uint32_t r = l.red.mask(), g = l.green.mask(), b = l.blue.mask(), a = l.alpha.mask();
    // Alpha may be missing, but a pixel without one of its colours is refused.
    if (r == 0 || g == 0 || b == 0)
        throwInvalid();
    for (std::uint32_t m : {r, g, b, a}) {
        if (!isContiguous(m))
            throwInvalid();
        // A 16-bit pixel has no upper half for a mask to select.
        if (l.bpp == 16 && (m >> 16) != 0)
            throwInvalid();
    }
    if ((r & g) || (r & b) || (r & a) || (g & b) || (g & a) || (b & a))
        throwInvalid();
}

Layout readLayout(std::span<const std::uint8_t> bytes)
{
    const std::uint64_t size = bytes.size();
    if (size < 2)
        throwReadError();
    // The signature is judged before the length of the headers, so a short buffer of some other
    // kind counts as invalid and not as cut off.
    if (bytes[0] != 'B' || bytes[1] != 'M')
        throwInvalid();
    if (size < kFileHeaderSize + 4)
        throwReadError();
    const std::uint64_t offBits = readU32(bytes, 10);

    const std::uint32_t headerSize = readU32(bytes, kFileHeaderSize);
    switch (headerSize) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 108:
    case 124:
        break;
    default:
        throwInvalid();
    }
    if (size < kFileHeaderSize + headerSize)
        throwReadError();
    const std::uint64_t h = kFileHeaderSize; // where the info header starts

    Layout l;
    unsigned planes = 0;
    std::uint32_t colorsUsed = 0;
    // The smallest header has unsigned 16-bit sides and no compression field, so such an image is
    // stored bottom row first and stays at kRgb.
    if (headerSize == kCoreHeaderSize) {
        l.width = readU16(bytes, h + 4);
        l.height = readU16(bytes, h + 6);
        planes = readU16(bytes, h + 8);
        l.bpp = readU16(bytes, h + 10);
        if (l.bpp == 16 || l.bpp == 32)
            throwInvalid();
    } else {
        l.width = readI32(bytes, h + 4);
        const std::int64_t height = readI32(bytes, h + 8);
        // A negative height means that the file stores the top row first.
        l.topDown = height < 0;
        l.height = height < 0 ? -height : height;
        planes = readU16(bytes, h + 12);
        l.bpp = readU16(bytes, h + 14);
        l.compression = readU32(bytes, h + 16);
        colorsUsed = readU32(bytes, h + 32);
    }

    if (planes != 1)
        throwInvalid();
    if (l.width <= 0 || l.height <= 0 || l.width > kMaxBmpSide || l.height > kMaxBmpSide)
        throwInvalid();
    // Measures the decoded size, four bytes a pixel, so a tiny file cannot ask for a huge image.
    // The sides are limited before they are multiplied.
    if (static_cast<std::uint64_t>(l.width * l.height) * 4 > kMaxBmpDecodedBytes)
        throwInvalid();

    switch (l.compression) {
    case kRgb:
        if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32)
            throwInvalid();
        break;
    case kRle8:
    case kRle4:
        // Run-length data must be stored bottom row first: decodeRle turns the rows over without
        // looking at topDown.
        if (l.bpp != (l.compression == kRle8 ? 8u : 4u) || l.topDown)
            throwInvalid();
        break;
    case kBitFields:
        if (l.bpp != 16 && l.bpp != 32)
            throwInvalid();
        break;
    default:
        throwInvalid();
    }

    std::uint64_t tableStart = h + headerSize;
    if (l.compression == kBitFields) {
        std::uint64_t at = h + 40; // masks of the larger headers
        // After a 40-byte header the three masks are extra data, and what follows them starts 12
        // bytes later. Larger headers hold the masks inside, from 56 bytes on with one for alpha.
        if (headerSize == kInfoHeaderSize) {
            if (size < tableStart + 12)
                throwReadError();
            at = tableStart;
            tableStart += 12;
        }
        l.red = Channel(readU32(bytes, at), false);
        l.green = Channel(readU32(bytes, at + 4), false);
        l.blue = Channel(readU32(bytes, at + 8), false);
        if (headerSize >= 56)
            l.alpha = Channel(readU32(bytes, at + 12), true);
        checkMasks(l);
        l.hasAlpha = l.alpha.mask() != 0;
    } else if (l.bpp == 16) {
        // Without masks of its own a 16-bit pixel is read as 5-5-5, its top bit ignored.
        l.red = Channel(0x7c00, false);
        l.green = Channel(0x03e0, false);
        l.blue = Channel(0x001f, false);
    } else if (l.bpp == 24 || l.bpp == 32) {
        // The top byte of a plain 32-bit pixel is not taken as alpha; hasAlpha stays false and the
        // pixels come out opaque.
        l.red = Channel(0x00ff0000, false);
        l.green = Channel(0x0000ff00, false);
        l.blue = Channel(0x000000ff, false);
    }

    if (offBits > size)
        throwReadError();

    if (l.bpp > 8) {
        // A colour table that may follow is only a hint for palette devices.
        l.dataStart = std::max(offBits, tableStart);
        return l;
    }

    const std::uint64_t entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
    // A count of 0 stands for the full table, 16 colours at 4 bits.
    std::uint64_t colors = colorsUsed ? colorsUsed : std::uint64_t{1} << l.bpp;
    if (colors > 256)
        throwInvalid();
    // With a 40-byte header and 256 colours the table runs from 54 to 1078. An offset of 118 then
    // leaves (118 - 54) / 4 = 16 colours.
    const std::uint64_t tableEnd = tableStart + colors * entrySize;
    if (offBits >= tableEnd) {
        l.dataStart = offBits;
    } else if (offBits > tableStart) {
        // The pixels begin inside the declared table: the table is shorter.
        colors = (offBits - tableStart) / entrySize;
        l.dataStart = offBits;
    } else {
        // A bogus offset (often 0): the pixels follow the table.
        l.dataStart = tableEnd;
    }
    // Checked only now, since the count may just have been cut down to what fits before the
    // pixels.
    if (size < tableStart + colors * entrySize)
        throwReadError();
    l.palette.reserve(colors);
    for (std::uint64_t i = 0; i < colors; ++i) {
        const std::uint64_t at = tableStart + i * entrySize;
        // Entries are stored blue, green, red; a fourth byte, where there is one, is ignored.
        l.palette.push_back(kOpaque | (std::uint32_t{bytes[at + 2]} << 16) |
                            (std::uint32_t{bytes[at + 1]} << 8) | bytes[at]);
    }
    return l;
}

std::uint32_t paletteColor(const Layout &l, unsigned index)
{
    // An index beyond a short table gives opaque black instead of an error.
    return index < l.palette.size() ? l.palette[index] : kOpaque;
}

std::uint32_t maskedColor(const Layout &l, std::uint32_t pixel)
{
    const std::uint32_t a = l.hasAlpha ? l.alpha.to8(pixel) : 0xffu;
    return (a << 24) | (l.red.to8(pixel) << 16) | (l.green.to8(pixel) << 8) | l.blue.to8(pixel);
}

DecodedBitmap allocate(const Layout &l)
{
    DecodedBitmap bitmap;
    bitmap.width = static_cast<int>(l.width);
    bitmap.height = static_cast<int>(l.height);
    bitmap.hasAlpha = l.hasAlpha;
    bitmap.pixels.resize(static_cast<std::size_t>(l.width * l.height));
    return bitmap;
}

DecodedBitmap decodeUncompressed(std::span<const std::uint8_t> bytes, const Layout &l)
{
    const std::uint64_t rowBits = static_cast<std::uint64_t>(l.width) * l.bpp;
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, which makes 3
    // words or 12 bytes, 9 of them used.
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    // The last row may go without its padding.
    const std::uint64_t needed = stride * static_cast<std::uint64_t>(l.height - 1) + (rowBits + 7) / 8;
    // The one length check for all the reads below; the loops make none of their own.
    if (bytes.size() - l.dataStart < needed)
        throwReadError();

    DecodedBitmap bitmap = allocate(l);
    const std::size_t w = static_cast<std::size_t>(l.width);
    for (std::int64_t row = 0; row < l.height; ++row) {
        const std::uint8_t *src = bytes.data() + l.dataStart + static_cast<std::uint64_t>(row) * stride;
        const std::int64_t y = l.topDown ? row : l.height - 1 - row;
        std::uint32_t *out = bitmap.pixels.data() + static_cast<std::size_t>(y) * w;
        switch (l.bpp) {
        case 1:
            // The leftmost pixel sits in the highest bit, and at 4 bits in the high half of the
            // byte.
            for (std::size_t x = 0; x < w; ++x)
                out[x] = paletteColor(l, (src[x / 8] >> (7 - x % 8)) & 1u);
            break;
        case 4:
            for (std::size_t x = 0; x < w; ++x)
                out[x] = paletteColor(l, (x % 2 ? src[x / 2] : src[x / 2] >> 4) & 0x0fu);
            break;
        case 8:
            for (std::size_t x = 0; x < w; ++x)
                out[x] = paletteColor(l, src[x]);
            break;
        case 16:
            for (std::size_t x = 0; x < w; ++x)
                out[x] = maskedColor(l, src[2 * x] | (std::uint32_t{src[2 * x + 1]} << 8));
            break;
        case 24:
            for (std::size_t x = 0; x < w; ++x)
                out[x] = kOpaque | (std::uint32_t{src[3 * x + 2]} << 16) |
                         (std::uint32_t{src[3 * x + 1]} << 8) | src[3 * x];
            break;
        default: // 32
            for (std::size_t x = 0; x < w; ++x)
                out[x] = maskedColor(
                    l, readU32(bytes, l.dataStart + static_cast<std::uint64_t>(row) * stride + 4 * x));
            break;
        }
    }
    return bitmap;
}

// Walks run-length encoded pixels, calling put(x, row, index) with rows in
// file order (bottom row first). The data must reach its end-of-bitmap marker
// or move past the last row; ending before that is a read error. A run or a
// move beyond the edge of a row or of the image is no valid bitmap.
template <typename Put> void walkRle(std::span<const std::uint8_t> data, const Layout &l, Put put)
{
    const bool four = l.compression == kRle4;
    std::size_t pos = 0;
    auto next = [&]() -> std::uint8_t {
        if (pos >= data.size())
            throwReadError();
        return data[pos++];
    };
    std::int64_t x = 0;
    std::int64_t row = 0;
    // Each pass takes at least two bytes through next(), so the walk ends even on endless zeros.
    while (row < l.height) {
        const std::uint8_t count = next();
        const std::uint8_t value = next();
        if (count > 0) {
            // Checked before the first put, so that put gets only positions inside the image and
            // may write without checks.
            if (x + count > l.width)
                throwInvalid();
            for (unsigned i = 0; i < count; ++i) {
                // At 4 bits the two halves of the byte take turns: count 5 with value 0x12 gives
                // 1, 2, 1, 2, 1.
                const unsigned index = four ? (i % 2 ? value & 0x0fu : value >> 4u) : value;
                put(x + i, row, index);
            }
            x += count;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++row;
            break;
        case 1: // end of bitmap
            return;
        case 2: { // move right and up
            const std::uint8_t dx = next();
            const std::uint8_t dy = next();
            x += dx;
            row += dy;
            // x may stand just past the last pixel, since any run from there is refused before it
            // writes. Unlike an end of line, a move may not leave the last row.
            if (x > l.width || row >= l.height)
                throwInvalid();
            break;
        }
        default: { // literal pixels, padded to an even number of bytes
            const unsigned n = value;
            if (x + n > l.width)
                throwInvalid();
            // Five 4-bit pixels take 3 bytes and one of padding. The padding is read through
            // next(), so its absence is a read error.
            const unsigned byteCount = four ? (n + 1) / 2 : n;
            if (data.size() - pos < byteCount)
                throwReadError();
            for (unsigned i = 0; i < n; ++i) {
                const std::size_t at = pos + (four ? i / 2 : i);
                const unsigned index = four ? (i % 2 ? data[at] & 0x0fu : data[at] >> 4u) : data[at];
                put(x + i, row, index);
            }
            pos += byteCount;
            if (byteCount % 2)
                next();
            x += n;
            break;
        }
        }
    }
}

DecodedBitmap decodeRle(std::span<const std::uint8_t> bytes, const Layout &l)
{
    const auto data = bytes.subspan(static_cast<std::size_t>(l.dataStart));
    // A dry run first, so that a broken stream is refused before the pixels
    // are allocated.
    walkRle(data, l, [](std::int64_t, std::int64_t, unsigned) {});

    DecodedBitmap bitmap = allocate(l);
    // Pixels the runs skip keep colour 0 of the palette.
    std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), paletteColor(l, 0));
    const std::size_t w = static_cast<std::size_t>(l.width);
    // The same walk over the same data, so it cannot fail this time; row 0 of the file lands on
    // the bottom row.
    walkRle(data, l, [&](std::int64_t x, std::int64_t row, unsigned index) {
        const std::size_t y = static_cast<std::size_t>(l.height - 1 - row);
        bitmap.pixels[y * w + static_cast<std::size_t>(x)] = paletteColor(l, index);
    });
    return bitmap;
}

} // namespace

DecodedBitmap decodeBmp(std::span<const std::uint8_t> bytes)
{
    const Layout layout = readLayout(bytes);
    if (layout.compression == kRle8 || layout.compression == kRle4)
        return decodeRle(bytes, layout);
    return decodeUncompressed(bytes, layout);
}

} // namespace platform
