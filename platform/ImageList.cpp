#include "platform/ImageList.h"

#include "platform/Failure.h"

#include <QPainter>

namespace platform {

void ImageList::addStrip(const QImage &strip)
{
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x + kTileSize <= source.width(); x += kTileSize) {
        QImage tile = source.copy(x, 0, kTileSize, kTileSize);
        for (int y = 0; y < kTileSize; ++y) {
            auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
            for (int i = 0; i < kTileSize; ++i)
                line[i] = qAlpha(line[i]) >= 128 ? (line[i] | 0xff000000u) : 0u;
        }
        tiles_.push_back(std::move(tile));
    }
}

QImage ImageList::drawOnWhite(int index) const
{
    QImage bitmap(kTileSize, kTileSize, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, tiles_.at(static_cast<size_t>(index)));
    return bitmap;
}

void ImageList::replace(int index, const QImage &picture)
{
    if (!picture.isNull() && (picture.width() < kTileSize || picture.height() < kTileSize))
        throw Failure("イメージサイズが正しくありません");
    if (picture.isNull() || index < 0 || index >= count())
        throw Failure("イメージの置き換えができません");
    tiles_[static_cast<size_t>(index)] = picture.copy(0, 0, kTileSize, kTileSize)
                                             .convertToFormat(QImage::Format_RGB32)
                                             .convertToFormat(QImage::Format_ARGB32);
}

} // namespace platform
