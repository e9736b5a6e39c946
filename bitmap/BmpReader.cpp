#include "bitmap/BmpReader.h"

#include "bitmap/BmpDecoder.h"
#include "bitmap/RegularFile.h"
#include "runtime/Failure.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bitmap {

namespace {

const char *const kCannotOpenText = "ファイル %s は開けません";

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
            throw runtime::Failure(kBmpReadErrorText);
        if (got == 0)
            break;
        have += got;
    }
    return have;
}

// A file that can seek, as far as a valid bitmap can reach; each read goes
// where it is asked and is counted.
class SeekingSource final : public BmpSource {
public:
    SeekingSource(QFile &file, qint64 &bytesRead)
        : file_(file), size_(std::clamp<qint64>(file.size(), 0, kMaxReadBytes)), bytesRead_(bytesRead)
    {}

    std::uint64_t size() const override { return static_cast<std::uint64_t>(size_); }

    void read(std::uint64_t at, std::span<std::uint8_t> into) override
    {
        const auto from = static_cast<qint64>(at);
        if (file_.pos() != from && !file_.seek(from))
            throw runtime::Failure(kBmpReadErrorText);
        const auto want = static_cast<qint64>(into.size());
        const qint64 got = readUpTo(file_, reinterpret_cast<char *>(into.data()), want);
        bytesRead_ += got;
        // The file has shrunk since it was opened.
        if (got < want)
            throw runtime::Failure(kBmpReadErrorText);
    }

private:
    QFile &file_;
    qint64 size_;
    qint64 &bytesRead_;
};

// The whole file in memory, from where it stands: for a file of the kernel's
// own folders, whose size is unknown. QByteArray grows without zeroing the
// bytes read() is about to fill.
QByteArray readWhole(QFile &file)
{
    QByteArray bytes;
    while (bytes.size() < kMaxReadBytes) {
        const qint64 have = bytes.size();
        const qint64 want = std::min(kMaxReadBytes - have, std::max(have, kMinChunkBytes));
        bytes.resize(static_cast<qsizetype>(have + want));
        const qint64 got = readUpTo(file, bytes.data() + have, want);
        bytes.resize(static_cast<qsizetype>(have + got));
        if (got < want)
            break;
    }
    return bytes;
}

runtime::Failure cannotOpen(const QString &path)
{
    const QString text =
        QString::fromUtf8(kCannotOpenText).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
    return runtime::Failure(text.toStdString());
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

BmpPicture BmpFileReader::read(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        throw cannotOpen(path);
    DecodedBitmap bitmap;
    // Files in the kernel's own folders report no size.
    if (file.size() == 0) {
        const QByteArray bytes = readWhole(file);
        bytesRead_ += bytes.size();
        bitmap =
            decodeBmpCorner(asBytes(bytes.constData(), bytes.size()), kShownPictureSide, kShownPictureSide);
    } else {
        SeekingSource source(file, bytesRead_);
        bitmap = decodeBmpCorner(source, kShownPictureSide, kShownPictureSide);
    }
    const QSize declaredSize(bitmap.declaredWidth, bitmap.declaredHeight);
    return {toQImage(std::move(bitmap)), declaredSize};
}

BmpPicture readBmpFile(const QString &path)
{
    return BmpFileReader().read(path);
}

} // namespace bitmap
