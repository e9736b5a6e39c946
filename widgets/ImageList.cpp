#include "widgets/ImageList.h"

#include "runtime/Failure.h"

#include <algorithm>

namespace widgets {

void ImageList::addStrip(const QImage &strip)
{
    ratio_ = strip.devicePixelRatio();
    const int side = qRound(kTileSize * ratio_);
    auto mask = [](QRgb pixel) { return qAlpha(pixel) >= 128 ? (pixel | 0xff000000u) : 0u; };
    if (strip.format() == QImage::Format_Indexed8) {
        // A strip with a palette, as the built-in ones are stored, is masked
        // through its palette and kept at one byte a pixel.
        QImage source = strip;
        QList<QRgb> colours = source.colorTable();
        std::transform(colours.begin(), colours.end(), colours.begin(), mask);
        source.setColorTable(colours);
        strips_.push_back(source);
    } else {
        QImage source = strip.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(source.scanLine(y));
            std::transform(line, line + source.width(), line, mask);
        }
        strips_.push_back(source);
    }
    // The tiles read the strip's pixels in place rather than copying them.
    const QImage &kept = strips_.back();
    const int pixelBytes = kept.depth() / 8;
    for (int x = 0; x + side <= kept.width(); x += side) {
        QImage tile(kept.constBits() + x * pixelBytes, side, side, kept.bytesPerLine(), kept.format());
        tile.setColorTable(kept.colorTable());
        tile.setDevicePixelRatio(ratio_);
        tiles_.push_back(std::move(tile));
    }
}

QImage ImageList::drawOnWhite(int index) const
{
    // Every tile has the list's size, and its mask is all or nothing: the
    // masked pixels become white, the others stay. A tile of one byte a pixel
    // gives a bitmap of one byte a pixel.
    const QImage &tile = tiles_.at(static_cast<size_t>(index));
    auto onWhite = [](QRgb pixel) { return qAlpha(pixel) ? pixel : 0xffffffffu; };
    if (tile.format() == QImage::Format_Indexed8) {
        // Row by row: the tile's rows lie apart, at the strip's stride.
        QImage bitmap(tile.size(), QImage::Format_Indexed8);
        bitmap.setDevicePixelRatio(ratio_);
        for (int y = 0; y < tile.height(); ++y)
            std::copy_n(tile.constScanLine(y), tile.width(), bitmap.scanLine(y));
        QList<QRgb> colours = tile.colorTable();
        std::transform(colours.begin(), colours.end(), colours.begin(), onWhite);
        bitmap.setColorTable(colours);
        return bitmap;
    }
    QImage bitmap(tile.size(), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio_);
    for (int y = 0; y < tile.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(tile.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        std::transform(from, from + tile.width(), to, onWhite);
    }
    return bitmap;
}

void ImageList::replace(int index, const QImage &picture)
{
    if (!picture.isNull() && (picture.width() < kTileSize || picture.height() < kTileSize))
        throw runtime::Failure("イメージサイズが正しくありません");
    if (picture.isNull() || index < 0 || index >= count())
        throw runtime::Failure("イメージの置き換えができません");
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

} // namespace widgets
