#include "platform/BmpReader.h"

#include "platform/Failure.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <new>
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

BmpPicture readBmpFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QString text =
            QString::fromUtf8(kCannotOpenText).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
        throw Failure(text.toStdString());
    }
    // The size is only a hint: the file may change meanwhile or be a device.
    // QByteArray grows without zeroing the bytes read() is about to fill; the
    // room for one more chunk lets the read that finds the end happen in place.
    const qint64 sizeHint = std::clamp<qint64>(file.size(), 0, kMaxReadBytes);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min(sizeHint + kMinChunkBytes, kMaxReadBytes)));
    while (bytes.size() < kMaxReadBytes) {
        const qint64 have = bytes.size();
        const qint64 want = std::min(kMaxReadBytes - have, std::max(sizeHint - have, kMinChunkBytes));
        bytes.resize(static_cast<qsizetype>(have + want));
        const qint64 got = file.read(bytes.data() + have, want);
        if (got < 0)
            throw Failure(kReadErrorText);
        bytes.resize(static_cast<qsizetype>(have + got));
        if (got == 0)
            break;
    }
    DecodedBitmap bitmap = decodeBmpCorner(
        {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
        kShownPictureSide, kShownPictureSide);
    const QSize declaredSize(bitmap.declaredWidth, bitmap.declaredHeight);
    return {toQImage(std::move(bitmap)), declaredSize};
}

} // namespace platform
