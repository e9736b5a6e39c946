#pragma once

#include <QImage>

#include <vector>

namespace widgets {

// Tiles of one size, each with a transparency mask (kept as the alpha
// channel: every pixel fully opaque or fully transparent). Sizes are logical
// pixels: a strip of device pixel ratio 2 gives tiles of twice as many device
// pixels, and every bitmap drawn from the list has the ratio of the strip.
class ImageList {
public:
    static constexpr int kTileSize = 38;

    // Cuts a strip of tiles, left to right; alpha below half is transparent.
    void addStrip(const QImage &strip);
    int count() const { return static_cast<int>(tiles_.size()); }

    // A new opaque tile-sized bitmap, filled white, with tile `index` drawn
    // on it through its mask.
    QImage drawOnWhite(int index) const;

    // Replaces tile `index` by the top-left tile-sized part of `picture`
    // (in its own pixels), with a fully opaque mask. Throws runtime::Failure
    // when refused.
    void replace(int index, const QImage &picture);

private:
    std::vector<QImage> strips_; // the pixels of the tiles not replaced
    std::vector<QImage> tiles_;
    qreal ratio_ = 1.0;
};

} // namespace widgets
