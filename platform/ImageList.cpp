#include "platform/ImageList.h"

#include "platform/Failure.h"

namespace platform {

void ImageList::addStrip(const QImage &strip)
{
    ratio_ = strip.devicePixelRatio();
    const int side = qRound(kTileSize * ratio_);
    QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(source.scanLine(y));
        for (int i = 0; i < source.width(); ++i)
            line[i] = qAlpha(line[i]) >= 128 ? (line[i] | 0xff000000u) : 0u;
    }
    // The tiles read the strip's pixels in place rather than copying them.
    strips_.push_back(source);
    const uchar *bits = strips_.back().constBits();
    for (int x = 0; x + side <= source.width(); x += side) {
        QImage tile(bits + x * 4, side, side, source.bytesPerLine(), QImage::Format_ARGB32);
        tile.setDevicePixelRatio(ratio_);
        tiles_.push_back(std::move(tile));
    }
}

QImage ImageList::drawOnWhite(int index) const
{
    // Every tile has the list's size, and its mask is all or nothing.
    const QImage &tile = tiles_.at(static_cast<size_t>(index));
    QImage bitmap(tile.size(), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio_);
    for (int y = 0; y < tile.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(tile.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        for (int x = 0; x < tile.width(); ++x)
            to[x] = qAlpha(from[x]) ? from[x] : 0xffffffffu;
    }
    return bitmap;
}

void ImageList::replace(int index, const QImage &picture)
{
    if (!picture.isNull() && (picture.width() < kTileSize || picture.height() < kTileSize))
        throw Failure("イメージサイズが正しくありません");
    if (picture.isNull() || index < 0 || index >= count())
        throw Failure("イメージの置き換えができません");
    // Kept at the list's resolution: a picture of ratio 1 in a list of
    // ratio 2 shows its pixels doubled, at the same logical size.
    const int side = qRound(kTileSize * ratio_);
    QImage tile = picture.copy(0, 0, kTileSize, kTileSize)
                      .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_RGB32)
                      .convertToFormat(QImage::Format_ARGB32);
    tile.setDevicePixelRatio(ratio_);
    tiles_[static_cast<size_t>(index)] = std::move(tile);
}

} // namespace platform
