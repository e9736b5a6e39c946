#include "forms/Assets.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace assets {

int pictureRatio()
{
    return qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

namespace {

// Read as PNG without asking the other image formats' plugins, which would
// all be loaded to answer.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures shown before the first frame are kept as raw pixels, written
// by tools/make_assets from the PNGs, and copied: no decoder and no image
// plugin to look up. "ZPX1", the width, the height, the QImage format and
// the number of colours, each a 32-bit little-endian number, the colours,
// then the rows without padding, as a little-endian machine holds them.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are copied as they are kept");
QImage fromPixels(const QResource &resource)
{
    constexpr qint64 kHeaderBytes = 20;
    // Kept uncompressed in the program, to be read where they lie.
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < kHeaderBytes ||
        std::memcmp(resource.data(), "ZPX1", 4) != 0)
        return {};
    const uchar *bytes = resource.data();
    auto word = [bytes](qint64 offset) { return qFromLittleEndian<quint32>(bytes + offset); };
    const quint32 colours = word(16);
    QImage image(int(word(4)), int(word(8)), QImage::Format(word(12)));
    const qint64 rowBytes = (qint64(image.width()) * image.depth() + 7) / 8;
    const qint64 rowsAt = kHeaderBytes + 4 * qint64(colours);
    if (image.isNull() || resource.size() != rowsAt + rowBytes * image.height())
        return {};
    if (colours > 0) {
        QList<QRgb> table(colours);
        for (quint32 i = 0; i < colours; ++i)
            table[i] = word(kHeaderBytes + 4 * qint64(i));
        image.setColorTable(table);
    }
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes + rowsAt + y * rowBytes, size_t(rowBytes));
    return image;
}

// Built-in picture `file` (without extension): raw pixels where it has them,
// else its PNG.
QImage builtIn(const QString &file)
{
    const QString path = QStringLiteral(":/assets/") + file;
    const QResource pixels(path + QStringLiteral(".pixels"));
    return pixels.isValid() ? fromPixels(pixels) : readPng(path + QStringLiteral(".png"));
}

} // namespace

QImage picture(const QString &name, int ratio)
{
    QImage image = builtIn(ratio == 2 ? name + QStringLiteral("@2x") : name);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage picture(const QString &name)
{
    return picture(name, pictureRatio());
}

QIcon icon(int ratio)
{
    QIcon icon(QPixmap::fromImage(builtIn(QStringLiteral("zawamori"))));
    if (ratio == 2)
        icon.addPixmap(QPixmap::fromImage(builtIn(QStringLiteral("zawamori-64"))));
    return icon;
}

QIcon icon()
{
    return icon(pictureRatio());
}

} // namespace assets
