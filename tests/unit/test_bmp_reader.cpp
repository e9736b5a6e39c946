#include "bitmap/BmpDecoder.h"
#include "bitmap/BmpReader.h"
#include "runtime/Failure.h"
#include "tests/support/LittleEndian.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

// FIFOs, sockets and links to devices are the Unix build's own cases.
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

using bitmap::decodeBmp;
using bitmap::decodeBmpCorner;
using bitmap::DecodedBitmap;

constexpr int kShown = bitmap::kShownPictureSide;

const std::string kInvalid = "ビットマップイメージが不正です";
const std::string kReadError = "ストリームからの読み込みエラー";
const std::string kDecoded = "(decoded)";

void set32(Bytes &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A bitmap file to build: the headers are written from these fields, the
// pixel data is taken as it stands.
struct Bmp {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bpp = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> palette;   // 0xRRGGBB, every entry the file holds
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha
    Bytes pixels;
};

Bytes build(const Bmp &b)
{
    Bytes out{'B', 'M'};
    put32(out, 0); // file size, patched below
    put32(out, 0);
    put32(out, 0); // pixel offset, patched below
    put32(out, b.headerSize);
    if (b.headerSize == 12) {
        put16(out, static_cast<std::uint32_t>(b.width));
        put16(out, static_cast<std::uint32_t>(b.height));
        put16(out, 1);
        put16(out, b.bpp);
    } else {
        put32(out, static_cast<std::uint32_t>(b.width));
        put32(out, static_cast<std::uint32_t>(b.height));
        put16(out, 1);
        put16(out, b.bpp);
        put32(out, b.compression);
        put32(out, static_cast<std::uint32_t>(b.pixels.size()));
        put32(out, 2835);
        put32(out, 2835);
        put32(out, b.colorsUsed);
        put32(out, 0);
        if (b.headerSize >= 52)
            for (int i = 0; i < 3; ++i)
                put32(out, b.masks[i]);
        if (b.headerSize >= 56)
            put32(out, b.masks[3]);
        if (b.headerSize >= 108) {
            put32(out, 0x73524742); // sRGB
            out.insert(out.end(), 36 + 12, 0);
        }
        if (b.headerSize >= 124) {
            put32(out, 4);
            out.insert(out.end(), 12, 0);
        }
        if (b.headerSize == 40 && b.compression == 3)
            for (int i = 0; i < 3; ++i)
                put32(out, b.masks[i]);
    }
    for (std::uint32_t c : b.palette) {
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        if (b.headerSize != 12)
            out.push_back(0);
    }
    set32(out, 10, static_cast<std::uint32_t>(out.size()));
    out.insert(out.end(), b.pixels.begin(), b.pixels.end());
    set32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

// Packs pixel values (palette indices, or the raw 16/24/32 bit words) into
// rows padded to four bytes, the rows in the order given.
Bytes packRows(int bpp, const std::vector<std::vector<std::uint32_t>> &rows)
{
    Bytes out;
    for (const auto &row : rows) {
        Bytes line;
        if (bpp < 8) {
            line.assign((row.size() * bpp + 7) / 8, 0);
            for (std::size_t x = 0; x < row.size(); ++x) {
                const std::size_t bit = x * bpp;
                line[bit / 8] |= static_cast<std::uint8_t>(row[x] << (8 - bpp - bit % 8));
            }
        } else {
            for (std::uint32_t v : row)
                for (int i = 0; i < bpp / 8; ++i)
                    line.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
        line.resize((line.size() + 3) / 4 * 4, 0);
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// Values below `limit`, from a generator that gives 31 random bits a draw.
std::vector<std::vector<std::uint32_t>> randomRows(int width, int height, std::uint64_t limit, unsigned seed)
{
    std::minstd_rand gen(seed);
    std::vector<std::vector<std::uint32_t>> rows(height, std::vector<std::uint32_t>(width));
    for (auto &row : rows)
        for (auto &v : row)
            v = static_cast<std::uint32_t>(((std::uint64_t{gen()} << 31) ^ gen()) % limit);
    return rows;
}

std::vector<std::uint32_t> randomPalette(int n, unsigned seed)
{
    std::minstd_rand gen(seed);
    std::vector<std::uint32_t> p(n);
    for (auto &c : p)
        c = static_cast<std::uint32_t>(gen()) & 0xffffff;
    return p;
}

// A paletted bitmap of random indices below `indexLimit`.
Bmp paletted(int bpp, int paletteSize, std::uint32_t indexLimit, unsigned seed)
{
    Bmp b;
    b.width = 13;
    b.height = 5;
    b.bpp = static_cast<std::uint16_t>(bpp);
    b.palette = randomPalette(paletteSize, seed);
    if (paletteSize != (1 << bpp))
        b.colorsUsed = static_cast<std::uint32_t>(paletteSize);
    b.pixels = packRows(bpp, randomRows(b.width, b.height, indexLimit, seed + 1));
    return b;
}

Bmp direct(int bpp, std::uint32_t compression, std::array<std::uint32_t, 4> masks, unsigned seed,
           std::uint32_t headerSize = 40)
{
    Bmp b;
    b.headerSize = headerSize;
    b.width = 11;
    b.height = 6;
    b.bpp = static_cast<std::uint16_t>(bpp);
    b.compression = compression;
    b.masks = masks;
    b.pixels = packRows(bpp, randomRows(b.width, b.height, std::uint64_t{1} << bpp, seed));
    return b;
}

QImage qtDecode(const Bytes &file)
{
    return QImage::fromData(
        QByteArray(reinterpret_cast<const char *>(file.data()), static_cast<qsizetype>(file.size())), "BMP");
}

// Compares our pixels with an image, reporting the first difference.
void expectSamePixels(const DecodedBitmap &ours, const QImage &theirs)
{
    ASSERT_FALSE(theirs.isNull());
    ASSERT_EQ(ours.width, theirs.width());
    ASSERT_EQ(ours.height, theirs.height());
    ASSERT_EQ(ours.pixels.size(), static_cast<std::size_t>(ours.width) * ours.height);
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const std::uint32_t want = theirs.pixel(x, y);
            const std::uint32_t got = ours.pixels[static_cast<std::size_t>(y) * ours.width + x];
            ASSERT_EQ(got, want) << "at " << x << "," << y << std::hex << " ours " << got << " Qt's " << want;
        }
}

std::string failureText(const Bytes &file)
{
    try {
        decodeBmp(file);
    } catch (const runtime::Failure &f) {
        return f.what();
    }
    return kDecoded;
}

// The same as the program reads a picture: keeping only what can be shown.
std::string shownFailureText(const Bytes &file)
{
    try {
        decodeBmpCorner(file, kShown, kShown);
    } catch (const runtime::Failure &f) {
        return f.what();
    }
    return kDecoded;
}

// The top-left corner of an image, as large as `part`.
QImage cornerOf(const QImage &image, const DecodedBitmap &part)
{
    return image.copy(0, 0, part.width, part.height);
}

// A valid bitmap and, where Qt cannot be trusted with it, an equivalent file
// that Qt reads correctly and that must give the same pixels.
struct Case {
    const char *name;
    Bytes file;
    Bytes reference;
};

// The same pixels as an 8 bpp file without compression; `rows` bottom first.
Bytes uncompressed8(const std::vector<std::uint32_t> &palette,
                    const std::vector<std::vector<std::uint32_t>> &rows)
{
    Bmp b;
    b.width = static_cast<std::int32_t>(rows[0].size());
    b.height = static_cast<std::int32_t>(rows.size());
    b.bpp = 8;
    b.palette = palette;
    b.colorsUsed = static_cast<std::uint32_t>(palette.size());
    b.pixels = packRows(8, rows);
    return build(b);
}

// Re-encodes a 16 or 32 bpp bit-field bitmap as 32 bpp 8-8-8-8 under a V5
// header, with each channel brought to 8 bits the way we read it.
Bytes asEightBitChannels(const Bmp &b)
{
    Bmp out = b;
    out.headerSize = 124;
    out.bpp = 32;
    out.compression = 3;
    out.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, b.masks[3] ? 0xff000000u : 0};
    out.pixels.clear();
    const std::size_t bytesPer = b.bpp / 8;
    const std::size_t stride = (b.width * bytesPer + 3) / 4 * 4;
    for (int row = 0; row < b.height; ++row)
        for (int x = 0; x < b.width; ++x) {
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < bytesPer; ++i)
                v |= std::uint32_t{b.pixels[row * stride + x * bytesPer + i]} << (8 * i);
            std::uint32_t argb = 0;
            for (int c = 0; c < 4; ++c) {
                const std::uint32_t mask = b.masks[c];
                if (!mask)
                    continue;
                const int bits = std::popcount(mask);
                std::uint32_t value = (v & mask) >> std::countr_zero(mask);
                std::uint32_t wide = bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
                if (c == 3 && bits < 8)
                    for (int s = bits; s < 8; s += bits)
                        wide |= wide >> s;
                argb |= (wide & 0xff) << (c == 3 ? 24 : 16 - 8 * c);
            }
            put32(out.pixels, argb);
        }
    return build(out);
}

std::vector<Case> validCases()
{
    const std::array<std::uint32_t, 4> none{};
    const std::array<std::uint32_t, 4> rgb565{0xf800, 0x07e0, 0x001f, 0};
    const std::array<std::uint32_t, 4> argb8888{0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
    std::vector<Case> cases = {
        {"1 bpp", build(paletted(1, 2, 2, 10)), {}},
        {"4 bpp", build(paletted(4, 16, 16, 12)), {}},
        {"4 bpp, five colours", build(paletted(4, 5, 16, 13)), {}},
        {"8 bpp", build(paletted(8, 256, 256, 14)), {}},
        {"8 bpp, twenty colours", build(paletted(8, 20, 256, 15)), {}},
        {"16 bpp 5-5-5", build(direct(16, 0, none, 16)), {}},
        {"16 bpp 5-6-5", build(direct(16, 3, rgb565, 17)), {}},
        {"24 bpp", build(direct(24, 0, none, 18)), {}},
        {"32 bpp", build(direct(32, 0, none, 19)), {}},
        {"32 bpp bit fields", build(direct(32, 3, {0x00ff0000, 0x0000ff00, 0x000000ff, 0}, 20)), {}},
        {"32 bpp bit fields, blue high",
         build(direct(32, 3, {0x000000ff, 0x0000ff00, 0xff000000, 0}, 21)),
         {}},
        {"V4 24 bpp", build(direct(24, 0, none, 22, 108)), {}},
        {"V4 32 bpp with alpha", build(direct(32, 3, argb8888, 23, 108)), {}},
        {"V5 32 bpp with alpha",
         build(direct(32, 3, {0xff000000, 0x00ff0000, 0x0000ff00, 0x000000ff}, 24, 124)),
         {}},
        {"V5 16 bpp 5-6-5", build(direct(16, 3, rgb565, 26, 124)), {}},
    };
    {
        Bmp b = paletted(8, 256, 256, 30);
        b.headerSize = 124;
        cases.push_back({"V5 8 bpp", build(b), {}});
        Bmp c = paletted(4, 16, 16, 31);
        c.headerSize = 12;
        cases.push_back({"OS/2 4 bpp", build(c), {}});
        cases.push_back({"OS/2 24 bpp", build(direct(24, 0, none, 32, 12)), {}});
    }
    {
        Bmp b = direct(24, 0, none, 33);
        b.height = -b.height;
        cases.push_back({"24 bpp top-down", build(b), {}});
        Bmp c = paletted(8, 40, 256, 34);
        c.height = -c.height;
        cases.push_back({"8 bpp top-down", build(c), {}});
    }
    {
        // Every pixel written: runs, literals with and without their pad
        // byte, end of line after each row.
        Bmp b;
        b.width = 8;
        b.height = 3;
        b.bpp = 8;
        b.compression = 1;
        b.palette = randomPalette(256, 40);
        b.pixels = {3,  7,  0,  3,  1, 2,   3, 0, 2, 9,   0, 0, 0, 4,
                    10, 20, 30, 40, 4, 255, 0, 0, 8, 200, 0, 0, 0, 1};
        cases.push_back({"RLE8", build(b), {}});
        Bmp c;
        c.width = 9;
        c.height = 2;
        c.bpp = 4;
        c.compression = 2;
        c.palette = randomPalette(16, 41);
        c.pixels = {5, 0x12, 0, 3, 0x34, 0x50, 1, 0xe0, 0, 0, 0, 5, 0x9c, 0xd7, 0x60, 0, 4, 0xab, 0, 1};
        cases.push_back({"RLE4", build(c), {}});
    }

    // Qt leaves the pixels that a move or an early end of bitmap skips
    // uninitialised; we give them colour 0 of the palette.
    {
        Bmp b;
        b.width = 8;
        b.height = 4;
        b.bpp = 8;
        b.compression = 1;
        b.palette = randomPalette(256, 42);
        // A run and a literal, a short row, a move of two right and one up,
        // a run, end of bitmap with the top row untouched.
        b.pixels = {3, 7, 0, 3, 1, 2, 3, 0, 0, 0, 2, 9, 0, 2, 2, 1, 2, 5, 0, 1};
        cases.push_back({"RLE8 with skipped pixels", build(b),
                         uncompressed8(b.palette, {{7, 7, 7, 1, 2, 3, 0, 0},
                                                   {9, 9, 0, 0, 0, 0, 0, 0},
                                                   {0, 0, 0, 0, 5, 5, 0, 0},
                                                   {0, 0, 0, 0, 0, 0, 0, 0}})});
        Bmp c;
        c.width = 7;
        c.height = 3;
        c.bpp = 4;
        c.compression = 2;
        c.palette = randomPalette(16, 43);
        c.pixels = {3, 0x4f, 0, 2, 1, 0, 0, 3, 0x12, 0x30, 0, 0, 1, 0x30, 0, 0, 2, 0x77, 0, 1};
        cases.push_back(
            {"RLE4 with skipped pixels", build(c),
             uncompressed8(c.palette,
                           {{4, 15, 4, 0, 1, 2, 3}, {3, 0, 0, 0, 0, 0, 0}, {7, 7, 0, 0, 0, 0, 0}})});
    }
    // Qt paints index 1 of a one-colour 1 bpp palette white; for us every
    // index beyond the palette is black, at every depth.
    {
        Bmp b = paletted(1, 1, 2, 11);
        Bmp ref = b;
        ref.palette.push_back(0);
        ref.colorsUsed = 0;
        cases.push_back({"1 bpp, one colour", build(b), build(ref)});
    }
    // Without bit fields the fourth byte of a 32 bpp pixel is no alpha for
    // us, whatever the header's alpha mask says; Qt takes it as alpha when a
    // V4 or V5 header's alpha mask is 0xff000000. Compare with the same file
    // without the alpha mask.
    {
        Bmp b = direct(32, 0, argb8888, 27, 124);
        Bmp ref = b;
        ref.masks[3] = 0;
        cases.push_back({"V5 32 bpp, alpha mask without bit fields", build(b), build(ref)});
    }
    // Qt cannot read the 52 and 56 byte headers: compare with the same
    // bitmap under a V4 header.
    {
        Bmp b = direct(16, 3, rgb565, 44, 52);
        Bmp ref = b;
        ref.headerSize = 108;
        cases.push_back({"V2 16 bpp 5-6-5", build(b), build(ref)});
        Bmp c = direct(32, 3, argb8888, 45, 56);
        Bmp ref2 = c;
        ref2.headerSize = 108;
        cases.push_back({"V3 32 bpp with alpha", build(c), build(ref2)});
    }
    // Qt turns channels wider than 8 bits into 0, and widens a narrow alpha
    // channel with zero bits, so that 1-5-5-5 with the alpha bit set is half
    // transparent. Compare with the pixels re-encoded as 8-8-8-8.
    {
        const Bmp tenBits = direct(32, 3, {0x3ff00000, 0x000ffc00, 0x000003ff, 0}, 46);
        cases.push_back({"32 bpp 10-10-10", build(tenBits), asEightBitChannels(tenBits)});
        const Bmp tenBitsAlpha = direct(32, 3, {0x3ff00000, 0x000ffc00, 0x000003ff, 0xc0000000}, 47, 124);
        cases.push_back({"V5 32 bpp 2-10-10-10", build(tenBitsAlpha), asEightBitChannels(tenBitsAlpha)});
        const Bmp alpha1 = direct(16, 3, {0x7c00, 0x03e0, 0x001f, 0x8000}, 48, 124);
        cases.push_back({"V5 16 bpp 1-5-5-5", build(alpha1), asEightBitChannels(alpha1)});
        const Bmp alpha4 = direct(16, 3, {0x0f00, 0x00f0, 0x000f, 0xf000}, 49, 108);
        cases.push_back({"V4 16 bpp 4-4-4-4", build(alpha4), asEightBitChannels(alpha4)});
    }
    return cases;
}

TEST(BmpDecoder, DecodesEveryKindLikeQt)
{
    for (const Case &c : validCases()) {
        SCOPED_TRACE(c.name);
        DecodedBitmap ours;
        ASSERT_NO_THROW(ours = decodeBmp(c.file));
        const QImage theirs = qtDecode(c.reference.empty() ? c.file : c.reference);
        ASSERT_FALSE(theirs.isNull());
        EXPECT_EQ(ours.hasAlpha, theirs.hasAlphaChannel());
        const QImage converted =
            theirs.convertToFormat(ours.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        expectSamePixels(ours, converted);

        // Kept corners, narrower and lower than the picture or not.
        for (const auto &[keepWidth, keepHeight] : {std::pair{kShown, kShown}, {5, 3}, {1, 100}, {100, 1}}) {
            SCOPED_TRACE(testing::Message() << "keeping " << keepWidth << " x " << keepHeight);
            const DecodedBitmap corner = decodeBmpCorner(c.file, keepWidth, keepHeight);
            EXPECT_EQ(corner.width, std::min(keepWidth, ours.width));
            EXPECT_EQ(corner.height, std::min(keepHeight, ours.height));
            EXPECT_EQ(corner.declaredWidth, ours.width);
            EXPECT_EQ(corner.declaredHeight, ours.height);
            EXPECT_EQ(corner.hasAlpha, ours.hasAlpha);
            expectSamePixels(corner, cornerOf(converted, corner));
        }
    }
}

Bytes with16(Bytes b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    return b;
}

Bytes with32(Bytes b, std::size_t at, std::uint32_t v)
{
    set32(b, at, v);
    return b;
}

Bytes firstBytes(Bytes b, std::size_t n)
{
    b.resize(n);
    return b;
}

Bytes withoutLast(Bytes b, std::size_t n)
{
    b.resize(b.size() - n);
    return b;
}

Bytes withJunk(Bytes b, std::size_t n)
{
    b.resize(b.size() + n, 0x5a);
    return b;
}

Bytes rle(int bpp, int width, int height, Bytes stream)
{
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = static_cast<std::uint16_t>(bpp);
    b.compression = bpp == 8 ? 1 : 2;
    b.palette = randomPalette(1 << bpp, 70);
    b.pixels = std::move(stream);
    return build(b);
}

Bytes sized(std::int32_t width, std::int32_t height, std::uint16_t bpp)
{
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = bpp;
    b.pixels.assign(64, 0);
    return build(b);
}

// Offsets in a file with the 40-byte header.
constexpr std::size_t kOffBits = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26,
                      kBitCount = 28, kCompression = 30, kColorsUsed = 46, kAfterHeader = 54;

TEST(BmpDecoder, RefusesMalformedFilesWithTheirText)
{
    const std::array<std::uint32_t, 4> none{};
    const Bytes pal8 = build(paletted(8, 4, 4, 60)); // 13 x 5, rows of 16 bytes
    const Bytes rgb24 = build(direct(24, 0, none, 61));
    const Bytes fields = build(direct(16, 3, {0xf800, 0x07e0, 0x001f, 0}, 62));
    Bmp topDownRle;
    topDownRle.width = 8;
    topDownRle.height = -4;
    topDownRle.bpp = 8;
    topDownRle.compression = 1;
    topDownRle.palette = randomPalette(256, 63);
    topDownRle.pixels = {8, 1, 0, 1};
    const Bytes jpegStart{0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F', 'I', 'F',
                          0,    1,    1,    0,    0,    1,    0,   1,   0,   0};

    const std::vector<std::tuple<const char *, Bytes, std::string>> cases = {
        {"empty file", {}, kReadError},
        {"one byte", {'B'}, kReadError},
        {"no BM signature", with16(pal8, 0, 'B' | ('A' << 8)), kInvalid},
        {"a JPEG file", jpegStart, kInvalid},
        {"truncated file header", firstBytes(pal8, 10), kReadError},
        {"no info header", firstBytes(pal8, 14), kReadError},
        {"truncated info header", firstBytes(pal8, 30), kReadError},
        {"header size 64", with32(pal8, kHeaderSize, 64), kInvalid},
        {"header size 0", with32(pal8, kHeaderSize, 0), kInvalid},
        {"two planes", with16(pal8, kPlanes, 2), kInvalid},
        {"zero width", with32(pal8, kWidth, 0), kInvalid},
        {"negative width", with32(pal8, kWidth, static_cast<std::uint32_t>(-13)), kInvalid},
        {"zero height", with32(pal8, kHeight, 0), kInvalid},
        {"width 32769", with32(rgb24, kWidth, 32769), kInvalid},
        {"height -32769", with32(rgb24, kHeight, static_cast<std::uint32_t>(-32769)), kInvalid},
        {"height -2^31", with32(rgb24, kHeight, 0x80000000u), kInvalid},
        {"width and height 2^31-1", sized(0x7fffffff, 0x7fffffff, 32), kInvalid},
        {"32768 x 32768, 2^32 bytes decoded", sized(32768, 32768, 1), kInvalid},
        {"16385 x 4097, just over 256 MiB decoded", sized(16385, 4097, 1), kInvalid},
        {"8000 x 8000 in a tiny file", sized(8000, 8000, 8), kReadError},
        {"bit count 0", with16(rgb24, kBitCount, 0), kInvalid},
        {"bit count 2", with16(pal8, kBitCount, 2), kInvalid},
        {"bit count 64", with16(rgb24, kBitCount, 64), kInvalid},
        {"compression 4", with32(rgb24, kCompression, 4), kInvalid},
        {"RLE8 with 24 bpp", with32(rgb24, kCompression, 1), kInvalid},
        {"RLE4 with 8 bpp", with32(pal8, kCompression, 2), kInvalid},
        {"bit fields with 8 bpp", with32(pal8, kCompression, 3), kInvalid},
        {"top-down RLE", build(topDownRle), kInvalid},
        {"red mask 0", with32(fields, kAfterHeader, 0), kInvalid},
        {"overlapping masks", with32(fields, kAfterHeader, 0xfc00), kInvalid},
        {"mask with a gap", with32(fields, kAfterHeader + 8, 0x1d), kInvalid},
        {"16 bpp mask beyond 16 bits", with32(fields, kAfterHeader, 0x1f0000), kInvalid},
        {"masks cut short", firstBytes(fields, kAfterHeader + 8), kReadError},
        {"257 colours", with32(pal8, kColorsUsed, 257), kInvalid},
        {"palette cut short", firstBytes(pal8, kAfterHeader + 8), kReadError},
        {"pixel offset past the end", with32(pal8, kOffBits, static_cast<std::uint32_t>(pal8.size() + 1)),
         kReadError},
        {"last row missing", withoutLast(pal8, 16), kReadError},
        {"last row one byte short", withoutLast(pal8, 4), kReadError},
        {"last row without its padding", withoutLast(pal8, 3), kDecoded},
        {"RLE8 run past the row's end", rle(8, 8, 4, {9, 1, 0, 1}), kInvalid},
        {"RLE8 literal past the row's end", rle(8, 8, 4, {4, 1, 0, 5, 1, 2, 3, 4, 5, 0, 0, 1}), kInvalid},
        {"RLE8 move past the row's end", rle(8, 8, 4, {0, 2, 9, 0, 0, 1}), kInvalid},
        {"RLE8 run past the end after a move", rle(8, 8, 4, {0, 2, 7, 0, 2, 1, 0, 1}), kInvalid},
        {"RLE8 move past the top row", rle(8, 8, 4, {0, 2, 0, 4, 0, 1}), kInvalid},
        {"RLE4 run past the row's end", rle(4, 9, 2, {10, 0x11, 0, 1}), kInvalid},
        {"RLE4 literal past the row's end", rle(4, 9, 2, {6, 0x11, 0, 4, 0x12, 0x34, 0, 1}), kInvalid},
        {"RLE8 without data", rle(8, 8, 4, {}), kReadError},
        {"RLE8 without end of bitmap", rle(8, 8, 4, {8, 1, 0, 0, 8, 2}), kReadError},
        {"RLE8 cut inside a literal", rle(8, 8, 4, {0, 6, 1, 2, 3}), kReadError},
        {"RLE8 cut inside a move", rle(8, 8, 4, {0, 2, 1}), kReadError},
        {"RLE8 cut before a literal's pad byte", rle(8, 8, 4, {0, 3, 1, 2, 3}), kReadError},
        {"RLE4 cut inside a literal", rle(4, 9, 2, {0, 5, 0x12}), kReadError},
        {"RLE8 rows complete without end of bitmap", rle(8, 2, 2, {2, 1, 0, 0, 2, 2, 0, 0}), kDecoded},
    };
    for (const auto &[name, file, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(failureText(file), text);
        EXPECT_EQ(shownFailureText(file), text);
    }
}

// An uncompressed bitmap of random pixels; a negative height is top-down.
Bytes randomBitmap(int bpp, int width, int height, unsigned seed)
{
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = static_cast<std::uint16_t>(bpp);
    if (bpp <= 8)
        b.palette = randomPalette(1 << bpp, seed);
    b.pixels = packRows(bpp, randomRows(width, std::abs(height), std::uint64_t{1} << bpp, seed + 1));
    return build(b);
}

// However large a picture the file declares, only the corner that can be
// shown is kept: the run-length data and the file's bytes set the cost.
TEST(BmpDecoder, KeepsOnlyTheShownCornerWhateverTheDeclaredSize)
{
    struct KeptCase {
        const char *name;
        Bytes file;
        int declaredWidth, declaredHeight, keptWidth, keptHeight;
        // The kept pixels, where the whole picture is too large to compare with.
        std::function<std::uint32_t(int x, int y)> pixel;
    };
    const std::vector<std::uint32_t> palette = randomPalette(256, 70);
    const auto all = [&](int index) {
        return [colour = 0xff000000u | palette[index]](int, int) { return colour; };
    };
    // Moves of 255 rows up reach the top row of 2048, where a run of 255
    // pixels of colour 7 begins.
    Bytes toTheTop;
    for (int i = 0; i < 8; ++i)
        toTheTop.insert(toTheTop.end(), {0, 2, 0, 255});
    toTheTop.insert(toTheTop.end(), {0, 2, 0, 7, 255, 7, 0, 1});
    const auto topRowSeven = [&](int, int y) { return 0xff000000u | palette[y == 0 ? 7 : 0]; };
    // From the bottom of 1000 rows, moves of 255, 255, 255 and 200 rows up
    // reach the lowest shown row; a run of five follows.
    const Bytes movesUp{0, 2, 0, 255, 0, 2, 0, 255, 0, 2, 0, 255, 0, 2, 0, 200, 5, 9, 0, 1};
    // A literal of 60 pixels that crosses the shown edge, on a row of 100.
    Bytes literalAcross{0, 60};
    for (int i = 0; i < 30; ++i)
        literalAcross.push_back(static_cast<std::uint8_t>(i * 37));
    literalAcross.insert(literalAcross.end(), {40, 0x5a, 0, 1});

    const std::vector<KeptCase> cases = {
        {"RLE8 32768 x 32768, ending at once", rle(8, 32768, 32768, {0, 1}), 32768, 32768, 38, 38, all(0)},
        {"RLE4 32768 x 32768, ending at once", rle(4, 32768, 32768, {0, 1}), 32768, 32768, 38, 38, all(0)},
        {"RLE8 32768 x 2048, a run in the top row", rle(8, 32768, 2048, toTheTop), 32768, 2048, 38, 38,
         topRowSeven},
        {"RLE8 32768 x 1, one run", rle(8, 32768, 1, {255, 3, 0, 1}), 32768, 1, 38, 1, all(3)},
        {"RLE8 3 x 32768, ending at once", rle(8, 3, 32768, {0, 1}), 3, 32768, 3, 38, all(0)},
        {"RLE8 1000 x 1000, moving up into the shown rows",
         rle(8, 1000, 1000, movesUp),
         1000,
         1000,
         38,
         38,
         {}},
        {"RLE4 100 x 2, a literal across the shown edge", rle(4, 100, 2, literalAcross), 100, 2, 38, 2, {}},
        {"1 bpp 32768 x 64", randomBitmap(1, 32768, 64, 90), 32768, 64, 38, 38, {}},
        {"8 bpp 20000 x 3", randomBitmap(8, 20000, 3, 91), 20000, 3, 38, 3, {}},
        {"24 bpp 3 x 20000, top-down", randomBitmap(24, 3, -20000, 92), 3, 20000, 3, 38, {}},
        {"32 bpp 37 x 100", randomBitmap(32, 37, 100, 93), 37, 100, 37, 38, {}},
        {"16 bpp 100 x 37", randomBitmap(16, 100, 37, 94), 100, 37, 38, 37, {}},
        {"4 bpp 38 x 38", randomBitmap(4, 38, 38, 95), 38, 38, 38, 38, {}},
    };
    for (const KeptCase &c : cases) {
        SCOPED_TRACE(c.name);
        DecodedBitmap kept;
        ASSERT_NO_THROW(kept = decodeBmpCorner(c.file, kShown, kShown));
        EXPECT_EQ(kept.declaredWidth, c.declaredWidth);
        EXPECT_EQ(kept.declaredHeight, c.declaredHeight);
        EXPECT_EQ(kept.width, c.keptWidth);
        EXPECT_EQ(kept.height, c.keptHeight);
        ASSERT_EQ(kept.pixels.size(), static_cast<std::size_t>(c.keptWidth) * c.keptHeight);
        DecodedBitmap whole;
        if (!c.pixel)
            whole = decodeBmp(c.file);
        for (int y = 0; y < kept.height; ++y)
            for (int x = 0; x < kept.width; ++x)
                ASSERT_EQ(kept.pixels[static_cast<std::size_t>(y) * kept.width + x],
                          c.pixel ? c.pixel(x, y)
                                  : whole.pixels[static_cast<std::size_t>(y) * whole.width + x])
                    << "at " << x << "," << y;
    }
    // The whole picture is still refused where it would pass the ceiling.
    EXPECT_EQ(failureText(rle(8, 32768, 32768, {0, 1})), kInvalid);
}

// A file in memory that counts how often each of its bytes is read.
class RecordingSource final : public bitmap::BmpSource {
public:
    explicit RecordingSource(const Bytes &bytes) : bytes_(bytes), reads_(bytes.size(), 0) {}

    std::uint64_t size() const override { return bytes_.size(); }

    void read(std::uint64_t at, std::span<std::uint8_t> into) override
    {
        if (at > bytes_.size() || into.size() > bytes_.size() - at)
            throw std::logic_error("read beyond the end of the file");
        for (std::size_t i = 0; i < into.size(); ++i) {
            ++reads_[at + i];
            into[i] = bytes_[at + i];
        }
    }

    int mostReadsOfAByte() const
    {
        return reads_.empty() ? 0 : *std::max_element(reads_.begin(), reads_.end());
    }

private:
    const Bytes &bytes_;
    std::vector<int> reads_;
};

// What a decode gives: the failure text, or the kept picture.
struct Outcome {
    std::string failure = kDecoded;
    DecodedBitmap bitmap;
};

template <typename Decode> Outcome outcomeOf(Decode decode)
{
    Outcome outcome;
    try {
        outcome.bitmap = decode();
    } catch (const runtime::Failure &f) {
        outcome.failure = f.what();
    }
    return outcome;
}

void expectSameOutcome(const Outcome &got, const Outcome &want)
{
    EXPECT_EQ(got.failure, want.failure);
    EXPECT_EQ(got.bitmap.width, want.bitmap.width);
    EXPECT_EQ(got.bitmap.height, want.bitmap.height);
    EXPECT_EQ(got.bitmap.declaredWidth, want.bitmap.declaredWidth);
    EXPECT_EQ(got.bitmap.declaredHeight, want.bitmap.declaredHeight);
    EXPECT_EQ(got.bitmap.hasAlpha, want.bitmap.hasAlpha);
    EXPECT_TRUE(got.bitmap.pixels == want.bitmap.pixels);
}

// However small the head and the chunks it reads, the decoder gives what it
// gives from a file held whole, and reads no byte twice.
TEST(BmpDecoder, ReadsEachByteAtMostOnceWhateverItsReadSizes)
{
    std::vector<std::pair<std::string, Bytes>> files;
    for (const Case &c : validCases())
        files.emplace_back(c.name, c.file);
    Bytes moves; // literals and moves that run into the kept rows, then end
    for (int i = 0; i < 3; ++i)
        moves.insert(moves.end(), {0, 2, 1, 10, 0, 5, 1, 2, 3, 4, 5, 0, 7, 9, 0, 0});
    moves.insert(moves.end(), {0, 1});
    const Bytes longRle = rle(8, 50, 60, moves);
    const Bytes topDown = randomBitmap(4, 90, -50, 110);
    const Bytes bottomUp = randomBitmap(24, 45, 50, 111);
    files.insert(files.end(), {
                                  {"run-length with moves and literals", longRle},
                                  {"run-length cut inside its data", withoutLast(longRle, 9)},
                                  {"run-length followed by junk", withJunk(longRle, 300)},
                                  {"top-down, wider and taller than kept", topDown},
                                  {"bottom-up, wider and taller than kept", bottomUp},
                                  {"bottom-up, last row cut short", withoutLast(bottomUp, 5)},
                                  {"pixel offset past the end", with32(bottomUp, kOffBits, 1u << 20)},
                                  {"no BM signature", with16(bottomUp, 0, 'B' | ('A' << 8))},
                              });
    const std::vector<bitmap::BmpReading> readings = {{1, 1}, {2, 3}, {54, 7}, {60, 1000}, {1000, 2}, {}};
    for (const auto &[name, file] : files) {
        SCOPED_TRACE(name);
        for (const auto &[keepWidth, keepHeight] : {std::pair{kShown, kShown}, std::pair{7, 3}}) {
            const Outcome whole = outcomeOf([&] { return decodeBmpCorner(file, keepWidth, keepHeight); });
            for (const bitmap::BmpReading &reading : readings) {
                SCOPED_TRACE(testing::Message() << "head " << reading.headBytes << ", chunks "
                                                << reading.chunkBytes << ", keeping " << keepWidth);
                RecordingSource source(file);
                expectSameOutcome(
                    outcomeOf([&] { return decodeBmpCorner(source, keepWidth, keepHeight, reading); }),
                    whole);
                EXPECT_LE(source.mostReadsOfAByte(), 1);
            }
        }
    }
}

// Every mask brings a channel to 8 bits and returns, a mask without bits
// too: repeating no bits once went round for ever.
TEST(BmpDecoder, ChannelsOfEveryMaskComeToEightBits)
{
    struct Case {
        std::uint32_t mask;
        bool repeatBits;
        std::uint32_t pixel;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0, true, 0xffffffffu, 0},
        {0, false, 0xffffffffu, 0},
        {0x8000, true, 0x8000, 0xff},
        {0x8000, false, 0x8000, 0x80},
        {0x001f, true, 0x001f, 0xff},
        {0x001f, false, 0x001f, 0xf8},
        {0x7c00, false, 0x4000, 0x80},
        {0xff000000u, true, 0x12345678, 0x12},
        {0xffff0000u, false, 0xabcd0000u, 0xab},
        {0x000f, true, 0x0005, 0x55},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bitmap::BmpChannel(c.mask, c.repeatBits).to8(c.pixel), c.expected)
            << std::hex << "mask " << c.mask << " repeat " << c.repeatBits;
}

TEST(BmpDecoder, IndicesBeyondThePaletteAreBlack)
{
    Bmp b;
    b.width = 4;
    b.height = 2;
    b.bpp = 8;
    b.colorsUsed = 2;
    b.palette = {0x123456, 0xabcdef};
    b.pixels = packRows(8, {{0, 1, 2, 255}, {255, 3, 1, 0}});
    const DecodedBitmap bitmap = decodeBmp(build(b));
    // Top row first: the second row of the file.
    const std::vector<std::uint32_t> expected{0xff000000, 0xff000000, 0xffabcdef, 0xff123456,
                                              0xff123456, 0xffabcdef, 0xff000000, 0xff000000};
    EXPECT_EQ(bitmap.pixels, expected);
    EXPECT_FALSE(bitmap.hasAlpha);
}

// Where the pixels start when the offset in the file header disagrees with
// the headers and the colour table.
TEST(BmpDecoder, PixelOffsetInsideTheHeadersOrTheColourTable)
{
    Bmp b;
    b.width = 4;
    b.height = 1;
    b.bpp = 8;
    b.colorsUsed = 4;
    b.palette = {0x111111, 0x222222, 0x333333, 0x444444};
    b.pixels = {0, 1, 2, 3};
    const Bytes file = build(b);
    const std::vector<std::uint32_t> all{0xff111111, 0xff222222, 0xff333333, 0xff444444};

    // A zero offset: the pixels follow the colour table.
    EXPECT_EQ(decodeBmp(with32(file, kOffBits, 0)).pixels, all);

    // An offset inside the table: the table ends there and the pixels begin
    // there; entries 2 and 3 are not in the table any more.
    Bytes shortTable = with32(file, kOffBits, kAfterHeader + 8);
    shortTable.insert(shortTable.begin() + kAfterHeader + 8, {2, 1, 0, 3});
    const std::vector<std::uint32_t> twoColours{0xff000000, 0xff222222, 0xff111111, 0xff000000};
    EXPECT_EQ(decodeBmp(shortTable).pixels, twoColours);
}

std::string cannotOpen(const QString &path)
{
    return "ファイル " + QDir::toNativeSeparators(path).toStdString() + " は開けません";
}

template <typename Read> std::string failureTextOf(Read read)
{
    try {
        read();
    } catch (const runtime::Failure &f) {
        return f.what();
    }
    return kDecoded;
}

std::string readFailureText(const QString &path)
{
    return failureTextOf([&] { bitmap::readBmpFile(path); });
}

std::string readFailureText(const QString &path, bitmap::BmpFileReader &reader)
{
    return failureTextOf([&] { reader.read(path); });
}

class BmpFile : public ::testing::Test {
protected:
    QString write(const char *name, const Bytes &bytes)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        std::ofstream out(path.toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(BmpFile, ReportsAFileThatCannotBeOpenedByItsPath)
{
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("picture/07.bmp"));
    EXPECT_EQ(readFailureText(missing), cannotOpen(missing));
    const QString relative = QStringLiteral("no-such-folder/x7.bmp");
    EXPECT_EQ(readFailureText(relative), cannotOpen(relative));
}

#ifndef _WIN32

// The failure text of reading `path`, on a thread of its own: a read that
// blocks would never come back, so one still waiting after 30 s ends the
// program as failed.
std::string failureTextUnblocked(const QString &path, bitmap::BmpFileReader &reader)
{
    auto task = std::make_shared<std::packaged_task<std::string()>>(
        [path, &reader] { return readFailureText(path, reader); });
    std::future<std::string> text = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (text.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        std::fprintf(stderr, "reading %s blocked\n", qPrintable(path));
        std::_Exit(1);
    }
    return text.get();
}

// Picture folders hold FIFOs and links to devices too. Only a regular file
// is read: anything else is refused as a file that cannot be opened, at
// once and without a byte read, even a FIFO that nobody writes to.
TEST_F(BmpFile, RefusesWhatIsNoRegularFileWithoutReadingOrWaiting)
{
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    const auto link = [&](const char *name, const QString &target) {
        EXPECT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(at(name)).constData()), 0);
    };
    struct Socket {
        ~Socket() { close(fd); }
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    } unixSocket;
    ASSERT_GE(unixSocket.fd, 0);

    struct Case {
        const char *name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"fifo.bmp", [&] { EXPECT_EQ(mkfifo(QFile::encodeName(at("fifo.bmp")).constData(), 0600), 0); }},
        {"link-to-fifo.bmp", [&] { link("link-to-fifo.bmp", at("fifo.bmp")); }},
        {"zero.bmp", [&] { link("zero.bmp", QStringLiteral("/dev/zero")); }},
        {"folder.bmp", [&] { EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bmp"))); }},
        {"link-to-folder.bmp", [&] { link("link-to-folder.bmp", at("folder.bmp")); }},
        {"socket.bmp",
         [&] {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray path = QFile::encodeName(at("socket.bmp"));
             ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
             std::copy(path.begin(), path.end(), address.sun_path);
             EXPECT_EQ(bind(unixSocket.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
         }},
    };
    bitmap::BmpFileReader reader;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const QString path = at(c.name);
        EXPECT_EQ(failureTextUnblocked(path, reader), cannotOpen(path));
        EXPECT_EQ(reader.bytesRead(), 0);
    }
}

#endif

TEST_F(BmpFile, ReadsOpaqueAndTranslucentBitmaps)
{
    ASSERT_TRUE(dir.isValid());
    const Bytes opaque = build(direct(24, 0, {}, 80));
    const QImage rgb = bitmap::readBmpFile(write("opaque.bmp", opaque)).shown;
    EXPECT_EQ(rgb.format(), QImage::Format_RGB32);
    expectSamePixels(decodeBmp(opaque), rgb);

    const Bytes translucent = build(direct(32, 3, {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000}, 81, 108));
    const QImage argb = bitmap::readBmpFile(write("translucent.bmp", translucent)).shown;
    EXPECT_EQ(argb.format(), QImage::Format_ARGB32);
    const DecodedBitmap bitmap = decodeBmp(translucent);
    ASSERT_TRUE(bitmap.hasAlpha);
    expectSamePixels(bitmap, argb);

    EXPECT_EQ(readFailureText(write("text.bmp", {'h', 'e', 'l', 'l', 'o', '\n'})), kInvalid);
    EXPECT_EQ(readFailureText(write("cut.bmp", withoutLast(opaque, 40))), kReadError);
}

// A photograph-sized file loads; what the program keeps of it is the shown
// corner, with the size the file declares.
TEST_F(BmpFile, KeepsTheShownCornerOfALargePicture)
{
    ASSERT_TRUE(dir.isValid());
    const int width = 4000, height = 3000;
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = 24;
    const std::size_t stride = width * 3; // already a multiple of four
    b.pixels.resize(stride * height);
    for (std::size_t i = 0; i < b.pixels.size(); ++i)
        b.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / stride);
    const QString path = write("photo.bmp", build(b));

    const bitmap::BmpPicture picture = bitmap::readBmpFile(path);
    EXPECT_EQ(picture.declaredSize, QSize(width, height));
    ASSERT_EQ(picture.shown.size(), QSize(kShown, kShown));
    EXPECT_EQ(picture.shown.format(), QImage::Format_RGB32);
    // The top row is the last in the file.
    for (int y = 0; y < kShown; ++y)
        for (int x = 0; x < kShown; ++x) {
            const std::size_t at = (height - 1 - y) * stride + x * 3;
            const QRgb want = qRgb(b.pixels[at + 2], b.pixels[at + 1], b.pixels[at]);
            ASSERT_EQ(picture.shown.pixel(x, y), want) << "at " << x << "," << y;
        }

    const bitmap::BmpPicture small = bitmap::readBmpFile(write("small.bmp", build(direct(24, 0, {}, 96))));
    EXPECT_EQ(small.declaredSize, QSize(11, 6));
    EXPECT_EQ(small.shown.size(), QSize(11, 6));
}

// Reading a file takes its headers, then the kept rows where they lie or the
// run-length data a chunk at a time, as far as it goes; the outcome is that
// of decoding the whole file, and the reader counts what it took.
TEST_F(BmpFile, ReadsOnlyWhatThePictureNeedsAndGivesWhatAWholeDecodeGives)
{
    ASSERT_TRUE(dir.isValid());
    const bitmap::BmpReading reading;
    const std::size_t head = reading.headBytes;
    const std::size_t chunk = reading.chunkBytes;
    static_assert(bitmap::BmpReading{}.headBytes == 8 << 10 && bitmap::BmpReading{}.chunkBytes == 1 << 20,
                  "the files below are sized for these");
    // Runs of one pixel and ends of line: data for several chunks.
    Bytes longRuns;
    for (int row = 0; row < 1300; ++row) {
        for (int x = 0; x < 900; ++x)
            longRuns.insert(longRuns.end(), {1, static_cast<std::uint8_t>(row + x)});
        longRuns.insert(longRuns.end(), {0, 0});
    }
    longRuns.insert(longRuns.end(), {0, 1});
    const Bytes longRle = rle(8, 900, 1300, longRuns);
    ASSERT_GT(longRle.size(), 2 * chunk);
    // Kept rows far apart and together larger than two chunks.
    const Bytes bottomUp = randomBitmap(24, 20000, 100, 100); // 6 MB
    const std::size_t keptRows24 = kShown * kShown * 3;

    struct FileCase {
        const char *name;
        Bytes file;
        std::size_t leastRead; // what the picture needs
        std::size_t mostRead;
    };
    const auto whole = [](const Bytes &b) { return b.size(); };
    const Bytes small = randomBitmap(24, 30, 40, 101);
    const Bytes topDown = randomBitmap(24, 8000, -100, 104);
    const std::vector<FileCase> cases = {
        {"smaller than the head", small, whole(small), whole(small)},
        {"bottom-up 20000 x 100", bottomUp, keptRows24, head + keptRows24},
        {"bottom-up, followed by more than two chunks", withJunk(bottomUp, 2 * chunk + 3), keptRows24,
         head + keptRows24},
        {"top-down, rows beyond the head", topDown, keptRows24, head + keptRows24},
        {"run-length data of several chunks", longRle, whole(longRle), whole(longRle)},
        {"run-length data, then junk read at most a chunk far", withJunk(longRle, 3 * chunk), whole(longRle),
         whole(longRle) + chunk},
        {"bottom-up, last row cut short", withoutLast(bottomUp, 5), 54, head},
        {"exactly the head's size", firstBytes(bottomUp, head), head, head},
    };
    // One reader for all, as for a picture set.
    bitmap::BmpFileReader reader;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write("picture.bmp", c.file);
        const qint64 before = reader.bytesRead();
        const Outcome want = outcomeOf([&] { return decodeBmpCorner(c.file, kShown, kShown); });
        if (want.failure != kDecoded) {
            EXPECT_EQ(readFailureText(path, reader), want.failure);
        } else {
            const bitmap::BmpPicture picture = reader.read(path);
            EXPECT_EQ(picture.declaredSize, QSize(want.bitmap.declaredWidth, want.bitmap.declaredHeight));
            expectSamePixels(want.bitmap, picture.shown);
        }
        const auto read = static_cast<std::size_t>(reader.bytesRead() - before);
        EXPECT_GE(read, c.leastRead);
        EXPECT_LE(read, c.mostRead);
    }
}

// Corpus files that Qt reads otherwise than we do, for the reasons the valid
// cases above show: skipped run-length pixels, a narrow alpha channel, the 52
// and 56 byte headers, where the pixels start; or that Qt cannot read at all.
const std::set<std::string> kQtReadsOtherwise = {
    "found-24bpp-zero-offset-huge-colour-count.bmp",
    "found-offset-inside-header.bmp",
    "found-rle8-sparse-rows.bmp",
    "found-rle8-wide-from-few-bytes.bmp",
    "seed-rle4.bmp",
    "seed-rle8.bmp",
    "seed-v2-565.bmp",
    "seed-v3-argb.bmp",
    "seed-v5-1555.bmp",
};

// What the program keeps of a file is the top-left corner of the whole
// decode, also Qt's where Qt reads the file as we do, and a file is refused
// alike either way; only a whole picture beyond the ceiling differs.
void expectShownCornerOfWhole(const Bytes &bytes, const std::string &name)
{
    DecodedBitmap whole;
    std::string wholeFailure;
    try {
        whole = decodeBmp(bytes);
    } catch (const runtime::Failure &f) {
        wholeFailure = f.what();
    }
    DecodedBitmap shown;
    try {
        shown = decodeBmpCorner(bytes, kShown, kShown);
    } catch (const runtime::Failure &f) {
        EXPECT_EQ(f.what(), wholeFailure);
        return;
    }
    if (!wholeFailure.empty()) {
        EXPECT_EQ(wholeFailure, kInvalid);
        EXPECT_GT(std::uint64_t(shown.declaredWidth) * shown.declaredHeight * 4, bitmap::kMaxBmpDecodedBytes);
        return;
    }
    EXPECT_EQ(shown.declaredWidth, whole.width);
    EXPECT_EQ(shown.declaredHeight, whole.height);
    EXPECT_EQ(shown.hasAlpha, whole.hasAlpha);
    const QImage wholeImage = bitmap::toQImage(whole);
    expectSamePixels(shown, cornerOf(wholeImage, shown));
    if (kQtReadsOtherwise.count(name))
        return;
    const QImage theirs = qtDecode(bytes);
    ASSERT_FALSE(theirs.isNull());
    expectSamePixels(shown, cornerOf(theirs.convertToFormat(wholeImage.format()), shown));
}

// Inputs that once upset the reader, and the fuzzing seeds: each must
// either decode or be refused with one of the reader's texts.
TEST(BmpDecoder, CorpusDecodesOrFails)
{
    const std::filesystem::path corpus = std::filesystem::path(ZAWAMORI_TEST_DATA) / "bmp-corpus";
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try {
            const DecodedBitmap bitmap = decodeBmp(bytes);
            EXPECT_EQ(bitmap.pixels.size(), static_cast<std::size_t>(bitmap.width) * bitmap.height);
        } catch (const runtime::Failure &f) {
            EXPECT_TRUE(f.what() == kInvalid || f.what() == kReadError) << f.what();
        }
        expectShownCornerOfWhole(bytes, entry.path().filename().string());
    }
    EXPECT_GT(files, 0);
}

} // namespace
