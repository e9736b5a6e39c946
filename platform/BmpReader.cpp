#include "platform/BmpReader.h"

#include "platform/Failure.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

namespace {

const char *const kCannotOpenText = "ファイル %s は開けません";
const char *const kReadErrorText = "ストリームからの読み込みエラー";

// Any valid bitmap fits well within this; a larger file is read only this far.
constexpr qint64 kMaxReadBytes = qint64{300} << 20;
constexpr qint64 kMinChunkBytes = qint64{64} << 10;

std::span<const std::uint8_t> asBytes(const char *data, qint64 size)
{
    return {reinterpret_cast<const std::uint8_t *>(data), static_cast<std::size_t>(size)};
}

// Reads until `n` bytes are in or the file ends; the count read.
qint64 readUpTo(QFile &file, char *into, qint64 n)
{
    qint64 have = 0;
    while (have < n) {
        const qint64 got = file.read(into + have, n - have);
        if (got < 0)
            throw Failure(kReadErrorText);
        if (got == 0)
            break;
        have += got;
    }
    return have;
}

// The whole file in memory, from where it stands. The size is only a hint:
// the file may change meanwhile or be a device. QByteArray grows without
// zeroing the bytes read() is about to fill.
QByteArray readWhole(QFile &file)
{
    const qint64 sizeHint = std::clamp<qint64>(file.size() - file.pos(), 0, kMaxReadBytes);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min(sizeHint + kMinChunkBytes, kMaxReadBytes)));
    while (bytes.size() < kMaxReadBytes) {
        const qint64 have = bytes.size();
        const qint64 want = std::min(kMaxReadBytes - have, std::max(sizeHint - have, kMinChunkBytes));
        bytes.resize(static_cast<qsizetype>(have + want));
        const qint64 got = readUpTo(file, bytes.data() + have, want);
        bytes.resize(static_cast<qsizetype>(have + got));
        if (got < want)
            break;
    }
    return bytes;
}

DecodedBitmap decodeWhole(QFile &file)
{
    const QByteArray bytes = readWhole(file);
    return decodeBmpCorner(asBytes(bytes.constData(), bytes.size()), kShownPictureSide, kShownPictureSide);
}

} // namespace

QImage toQImage(DecodedBitmap bitmap)
{
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() !=
            static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
        throw std::invalid_argument("toQImage: the pixel count does not match the size");
    auto *pixels = new std::vector<std::uint32_t>(std::move(bitmap.pixels));
    QImage image(
        reinterpret_cast<uchar *>(pixels->data()), bitmap.width, bitmap.height,
        static_cast<qsizetype>(bitmap.width) * 4,
        bitmap.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
        [](void *owned) { delete static_cast<std::vector<std::uint32_t> *>(owned); }, pixels);
    if (image.isNull()) {
        delete pixels;
        throw std::bad_alloc();
    }
    return image;
}

BmpFileReader::BmpFileReader() = default;
BmpFileReader::~BmpFileReader() = default;

BmpPicture BmpFileReader::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QString text =
            QString::fromUtf8(kCannotOpenText).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
        throw Failure(text.toStdString());
    }
    // A device is read once, whole.
    DecodedBitmap bitmap = file.isSequential() ? decodeWhole(file) : decodeInOnePass(file);
    const QSize declaredSize(bitmap.declaredWidth, bitmap.declaredHeight);
    return {toQImage(std::move(bitmap)), declaredSize};
}

// Reads the file once in chunks, holding its first bytes and its last two
// chunks: the headers, the rows a bottom-up picture shows, and all of a small
// file. Only a picture that needs other bytes is read again, whole.
DecodedBitmap BmpFileReader::decodeInOnePass(QFile &file)
{
    if (!head_) {
        head_.reset(new char[kHeadBytes]);
        for (Chunk &chunk : chunks_)
            chunk.bytes.reset(new char[kChunkBytes]);
    }
    const qint64 headSize = readUpTo(file, head_.get(), kHeadBytes);
    if (headSize < kHeadBytes)
        return decodeBmpCorner(asBytes(head_.get(), headSize), kShownPictureSide, kShownPictureSide);

    for (Chunk &chunk : chunks_)
        chunk.size = 0;
    qint64 total = headSize;
    for (std::size_t next = 0; total < kMaxReadBytes; next ^= 1) {
        const qint64 want = std::min(kChunkBytes, kMaxReadBytes - total);
        Chunk &chunk = chunks_[next];
        const qint64 got = readUpTo(file, chunk.bytes.get(), want);
        if (got == 0)
            break;
        chunk.offset = total;
        chunk.size = got;
        total += got;
        if (got < want)
            break;
    }

    BmpFileParts parts(static_cast<std::uint64_t>(total));
    parts.add(0, asBytes(head_.get(), headSize));
    for (const Chunk &chunk : chunks_)
        parts.add(static_cast<std::uint64_t>(chunk.offset), asBytes(chunk.bytes.get(), chunk.size));
    try {
        return decodeBmpCorner(parts, kShownPictureSide, kShownPictureSide);
    } catch (const BmpBytesNotHeld &) {
        if (!file.seek(0))
            throw Failure(kReadErrorText);
        return decodeWhole(file);
    }
}

BmpPicture readBmpFile(const QString &path)
{
    return BmpFileReader().read(path);
}

} // namespace platform
