#include "platform/BmpReader.h"

#include "platform/Failure.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

const char *const kCannotOpenText = "ファイル %s は開けません";
const char *const kReadErrorText = "ストリームからの読み込みエラー";

// Any valid bitmap fits well within this; a larger file is read only this far.
constexpr qint64 kMaxReadBytes = qint64{300} << 20;
constexpr qint64 kMinChunkBytes = qint64{64} << 10;

} // namespace

QImage toQImage(const DecodedBitmap &bitmap)
{
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() !=
            static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
        throw std::invalid_argument("toQImage: the pixel count does not match the size");
    QImage image(bitmap.width, bitmap.height, bitmap.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * sizeof(std::uint32_t);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(image.scanLine(y), bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width,
                    rowBytes);
    return image;
}

QImage readBmpFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text =
            QString::fromUtf8(kCannotOpenText).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
        throw Failure(text.toStdString());
    }
    // The size is only a hint: the file may change meanwhile or be a device.
    const qint64 sizeHint = std::clamp<qint64>(file.size(), 0, kMaxReadBytes);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(sizeHint));
    while (static_cast<qint64>(bytes.size()) < kMaxReadBytes) {
        const qint64 have = static_cast<qint64>(bytes.size());
        const qint64 want = std::min(kMaxReadBytes - have, std::max(sizeHint - have, kMinChunkBytes));
        bytes.resize(static_cast<std::size_t>(have + want));
        const qint64 got = file.read(reinterpret_cast<char *>(bytes.data() + have), want);
        if (got < 0)
            throw Failure(kReadErrorText);
        bytes.resize(static_cast<std::size_t>(have + got));
        if (got == 0)
            break;
    }
    return toQImage(decodeBmp(bytes));
}

} // namespace platform
