#include "bitmap/BmpDecoder.h"

#include "runtime/Failure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <stdexcept>

namespace bitmap {

namespace {

const char *const kInvalidText = "ビットマップイメージが不正です";

[[noreturn]] void throwInvalid()
{
    throw runtime::Failure(kInvalidText);
}

[[noreturn]] void throwReadError()
{
    throw runtime::Failure(kBmpReadErrorText);
}

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

constexpr std::uint32_t kOpaque = 0xff000000u;

// The bytes of a file as the decoder takes them from its source: the head
// is held from the start; anything beyond it is read where it lies, once.
class FileBytes {
public:
    FileBytes(BmpSource &source, const BmpReading &reading)
        : source_(source), size_(source.size()), chunkBytes_(std::max<std::size_t>(reading.chunkBytes, 1))
    {
        head_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size_, reading.headBytes)));
        source_.read(0, head_);
    }

    std::uint64_t size() const { return size_; }
    std::size_t chunkBytes() const { return chunkBytes_; }

    // The bytes from `at` held in the head, perhaps none.
    std::span<const std::uint8_t> heldFrom(std::uint64_t at) const
    {
        if (at >= head_.size())
            return {};
        return std::span<const std::uint8_t>(head_).subspan(static_cast<std::size_t>(at));
    }

    // Fills `into` from `at` on, within the file: what the head holds is
    // copied, the rest read.
    void copy(std::uint64_t at, std::span<std::uint8_t> into)
    {
        const std::span<const std::uint8_t> held = heldFrom(at);
        const std::size_t fromHead = std::min(held.size(), into.size());
        std::copy_n(held.begin(), fromHead, into.begin());
        if (fromHead < into.size())
            source_.read(at + fromHead, into.subspan(fromHead));
    }

    // The n bytes from `at`, within the file; valid until the next call.
    const std::uint8_t *at(std::uint64_t at, std::size_t n)
    {
        const std::span<const std::uint8_t> held = heldFrom(at);
        if (held.size() >= n)
            return held.data();
        scratch_.resize(n);
        copy(at, scratch_);
        return scratch_.data();
    }

private:
    BmpSource &source_;
    std::uint64_t size_;
    std::size_t chunkBytes_;
    std::vector<std::uint8_t> head_;
    std::vector<std::uint8_t> scratch_;
};

// Little-endian reads; callers have checked that the bytes are in the file.
std::uint32_t readU32(const std::uint8_t *b)
{
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t readU16(FileBytes &file, std::uint64_t at)
{
    const std::uint8_t *b = file.at(at, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t readU32(FileBytes &file, std::uint64_t at)
{
    return readU32(file.at(at, 4));
}

std::int32_t readI32(FileBytes &file, std::uint64_t at)
{
    return static_cast<std::int32_t>(readU32(file, at));
}

using Channel = BmpChannel;

bool isContiguous(std::uint32_t mask)
{
    if (mask == 0)
        return true;
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0; // always positive
    std::int64_t keptWidth = 0;
    std::int64_t keptHeight = 0;
    bool topDown = false;
    unsigned bpp = 0;
    std::uint32_t compression = kRgb;
    bool hasAlpha = false;
    Channel red, green, blue, alpha;
    std::vector<std::uint32_t> palette;
    std::uint64_t dataStart = 0;
};

void checkMasks(const Layout &l)
{
    const std::uint32_t r = l.red.mask(), g = l.green.mask(), b = l.blue.mask(), a = l.alpha.mask();
    if (r == 0 || g == 0 || b == 0)
        throwInvalid();
    for (std::uint32_t m : {r, g, b, a}) {
        if (!isContiguous(m))
            throwInvalid();
        if (l.bpp == 16 && (m >> 16) != 0)
            throwInvalid();
    }
    if ((r & g) || (r & b) || (r & a) || (g & b) || (g & a) || (b & a))
        throwInvalid();
}

bool isRunLength(std::uint32_t compression)
{
    return compression == kRle8 || compression == kRle4;
}

Layout readLayout(FileBytes &bytes, int keepWidth, int keepHeight)
{
    const std::uint64_t size = bytes.size();
    if (size < 2)
        throwReadError();
    if (readU16(bytes, 0) != ('B' | ('M' << 8)))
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
    l.keptWidth = std::min<std::int64_t>(l.width, std::max(keepWidth, 0));
    l.keptHeight = std::min<std::int64_t>(l.height, std::max(keepHeight, 0));
    // Uncompressed pixels must all be in the file, and a file is read only so
    // far; run-length data costs no more than its own bytes and the pixels
    // kept.
    const std::int64_t held = isRunLength(l.compression) ? l.keptWidth * l.keptHeight : l.width * l.height;
    if (static_cast<std::uint64_t>(held) * 4 > kMaxBmpDecodedBytes)
        throwInvalid();

    switch (l.compression) {
    case kRgb:
        if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32)
            throwInvalid();
        break;
    case kRle8:
    case kRle4:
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
        l.red = Channel(0x7c00, false);
        l.green = Channel(0x03e0, false);
        l.blue = Channel(0x001f, false);
    } else if (l.bpp == 24 || l.bpp == 32) {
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
    std::uint64_t colors = colorsUsed ? colorsUsed : std::uint64_t{1} << l.bpp;
    if (colors > 256)
        throwInvalid();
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
    if (size < tableStart + colors * entrySize)
        throwReadError();
    const std::uint8_t *table = bytes.at(tableStart, static_cast<std::size_t>(colors * entrySize));
    l.palette.reserve(colors);
    for (std::uint64_t i = 0; i < colors; ++i) {
        const std::uint8_t *entry = table + i * entrySize;
        l.palette.push_back(kOpaque | (std::uint32_t{entry[2]} << 16) | (std::uint32_t{entry[1]} << 8) |
                            entry[0]);
    }
    return l;
}

std::uint32_t paletteColor(const Layout &l, unsigned index)
{
    return index < l.palette.size() ? l.palette[index] : kOpaque;
}

std::uint32_t maskedColor(const Layout &l, std::uint32_t pixel)
{
    const std::uint32_t a = l.hasAlpha ? l.alpha.to8(pixel) : 0xffu;
    return (a << 24) | (l.red.to8(pixel) << 16) | (l.green.to8(pixel) << 8) | l.blue.to8(pixel);
}

// The kept part of the bitmap, its pixels not yet there.
DecodedBitmap startBitmap(const Layout &l)
{
    DecodedBitmap bitmap;
    bitmap.width = static_cast<int>(l.keptWidth);
    bitmap.height = static_cast<int>(l.keptHeight);
    bitmap.declaredWidth = static_cast<int>(l.width);
    bitmap.declaredHeight = static_cast<int>(l.height);
    bitmap.hasAlpha = l.hasAlpha;
    return bitmap;
}

template <typename Color> void writeRow(std::uint32_t *out, std::size_t width, Color color)
{
    for (std::size_t x = 0; x < width; ++x)
        out[x] = color(x);
}

DecodedBitmap decodeUncompressed(FileBytes &bytes, const Layout &l)
{
    const std::uint64_t rowBits = static_cast<std::uint64_t>(l.width) * l.bpp;
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    // The last row may go without its padding.
    const std::uint64_t needed = stride * static_cast<std::uint64_t>(l.height - 1) + (rowBits + 7) / 8;
    if (bytes.size() - l.dataStart < needed)
        throwReadError();

    DecodedBitmap bitmap = startBitmap(l);
    const std::size_t w = static_cast<std::size_t>(l.keptWidth);
    const std::size_t keptRowBytes = static_cast<std::size_t>((l.keptWidth * l.bpp + 7) / 8);
    bitmap.pixels.resize(w * static_cast<std::size_t>(l.keptHeight));
    // Only the kept rows, in file order: the first of a top-down file, the
    // last of a bottom-up one.
    const std::int64_t firstRow = l.topDown ? 0 : l.height - l.keptHeight;
    for (std::int64_t row = firstRow; row < firstRow + l.keptHeight; ++row) {
        const std::int64_t y = l.topDown ? row : l.height - 1 - row;
        std::uint32_t *out = bitmap.pixels.data() + static_cast<std::size_t>(y) * w;
        const std::uint8_t *src =
            bytes.at(l.dataStart + static_cast<std::uint64_t>(row) * stride, keptRowBytes);
        switch (l.bpp) {
        case 1:
            writeRow(out, w,
                     [&](std::size_t x) { return paletteColor(l, (src[x / 8] >> (7 - x % 8)) & 1u); });
            break;
        case 4:
            writeRow(out, w, [&](std::size_t x) {
                return paletteColor(l, (x % 2 ? src[x / 2] : src[x / 2] >> 4) & 0x0fu);
            });
            break;
        case 8:
            writeRow(out, w, [&](std::size_t x) { return paletteColor(l, src[x]); });
            break;
        case 16:
            writeRow(out, w, [&](std::size_t x) {
                return maskedColor(l, src[2 * x] | (std::uint32_t{src[2 * x + 1]} << 8));
            });
            break;
        case 24:
            writeRow(out, w, [&](std::size_t x) {
                return kOpaque | (std::uint32_t{src[3 * x + 2]} << 16) |
                       (std::uint32_t{src[3 * x + 1]} << 8) | src[3 * x];
            });
            break;
        default: // 32
            writeRow(out, w, [&](std::size_t x) { return maskedColor(l, readU32(src + 4 * x)); });
            break;
        }
    }
    return bitmap;
}

// The bytes from a point of the file to its end, one at a time: from the
// head while it lasts, then read a chunk at a time, each byte once.
class ByteStream {
public:
    ByteStream(FileBytes &file, std::uint64_t from) : file_(file), next_(from) {}

    std::uint64_t remaining() const { return file_.size() - next_ + (window_.size() - taken_); }

    std::uint8_t next()
    {
        if (taken_ == window_.size())
            refill();
        return window_[taken_++];
    }

private:
    void refill()
    {
        if (next_ >= file_.size())
            throwReadError();
        window_ = file_.heldFrom(next_);
        if (window_.empty()) {
            chunk_.resize(
                static_cast<std::size_t>(std::min<std::uint64_t>(file_.chunkBytes(), file_.size() - next_)));
            file_.copy(next_, chunk_);
            window_ = chunk_;
        }
        next_ += window_.size();
        taken_ = 0;
    }

    FileBytes &file_;
    std::uint64_t next_; // the first byte not yet in the window
    std::span<const std::uint8_t> window_;
    std::size_t taken_ = 0;
    std::vector<std::uint8_t> chunk_;
};

// Walks run-length encoded pixels, calling put(x, y, index) for the kept
// pixels the data sets (y counts from the top). The data must reach its
// end-of-bitmap marker or move past the last row; ending before that is a read
// error. A run or a move beyond the edge of a row or of the image is no valid
// bitmap. Pixels outside the kept part cost only the bytes that hold them.
template <typename Put> void walkRle(ByteStream &data, const Layout &l, Put put)
{
    const bool four = l.compression == kRle4;
    std::int64_t x = 0;
    std::int64_t row = 0; // in file order, bottom row first
    // How many of n pixels from x on fall in the kept part.
    auto keptOf = [&](unsigned n) -> std::int64_t {
        const std::int64_t y = l.height - 1 - row;
        if (y >= l.keptHeight || x >= l.keptWidth)
            return 0;
        return std::min<std::int64_t>(n, l.keptWidth - x);
    };
    std::array<std::uint8_t, 255> literal;
    while (row < l.height) {
        const std::uint8_t count = data.next();
        const std::uint8_t value = data.next();
        if (count > 0) {
            if (x + count > l.width)
                throwInvalid();
            const std::int64_t kept = keptOf(count);
            for (std::int64_t i = 0; i < kept; ++i) {
                const unsigned index = four ? (i % 2 ? value & 0x0fu : value >> 4u) : value;
                put(x + i, l.height - 1 - row, index);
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
            const std::uint8_t dx = data.next();
            const std::uint8_t dy = data.next();
            x += dx;
            row += dy;
            if (x > l.width || row >= l.height)
                throwInvalid();
            break;
        }
        default: { // literal pixels, padded to an even number of bytes
            const unsigned n = value;
            if (x + n > l.width)
                throwInvalid();
            const unsigned byteCount = four ? (n + 1) / 2 : n;
            if (data.remaining() < byteCount)
                throwReadError();
            for (unsigned i = 0; i < byteCount; ++i)
                literal[i] = data.next();
            const std::int64_t kept = keptOf(n);
            for (std::int64_t i = 0; i < kept; ++i) {
                const std::uint8_t byte = literal[static_cast<std::size_t>(four ? i / 2 : i)];
                const unsigned index = four ? (i % 2 ? byte & 0x0fu : byte >> 4u) : byte;
                put(x + i, l.height - 1 - row, index);
            }
            if (byteCount % 2)
                data.next();
            x += n;
            break;
        }
        }
    }
}

DecodedBitmap decodeRle(FileBytes &bytes, const Layout &l)
{
    DecodedBitmap bitmap = startBitmap(l);
    const std::size_t w = static_cast<std::size_t>(l.keptWidth);
    // Pixels the runs skip keep colour 0 of the palette.
    bitmap.pixels.assign(w * static_cast<std::size_t>(l.keptHeight), paletteColor(l, 0));
    ByteStream data(bytes, l.dataStart);
    walkRle(data, l, [&](std::int64_t x, std::int64_t y, unsigned index) {
        bitmap.pixels[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = paletteColor(l, index);
    });
    return bitmap;
}

} // namespace

void BmpMemorySource::read(std::uint64_t at, std::span<std::uint8_t> into)
{
    if (at > bytes_.size() || into.size() > bytes_.size() - at)
        throwReadError();
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at), into.size(), into.begin());
}

DecodedBitmap decodeBmpCorner(std::span<const std::uint8_t> bytes, int keepWidth, int keepHeight)
{
    BmpMemorySource source(bytes);
    return decodeBmpCorner(source, keepWidth, keepHeight);
}

DecodedBitmap decodeBmpCorner(BmpSource &file, int keepWidth, int keepHeight, BmpReading reading)
{
    FileBytes bytes(file, reading);
    const Layout layout = readLayout(bytes, keepWidth, keepHeight);
    if (isRunLength(layout.compression))
        return decodeRle(bytes, layout);
    return decodeUncompressed(bytes, layout);
}

DecodedBitmap decodeBmp(std::span<const std::uint8_t> bytes)
{
    return decodeBmpCorner(bytes, kMaxBmpSide, kMaxBmpSide);
}

} // namespace bitmap
