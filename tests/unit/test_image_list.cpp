// The image list: tiles with masks, drawn onto white, and replacements.
#include "runtime/Failure.h"
#include "widgets/ImageList.h"

#include <gtest/gtest.h>

namespace {

// A strip of two tiles: tile 0 transparent with a red dot, tile 1 opaque blue
// with a transparent first column.
QImage twoTileStrip()
{
    QImage strip(2 * 38, 38, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    strip.setPixel(10, 10, qRgba(255, 0, 0, 255));
    for (int y = 0; y < 38; ++y)
        for (int x = 38 + 1; x < 76; ++x)
            strip.setPixel(x, y, qRgba(0, 0, 255, 255));
    return strip;
}

QString failureText(const std::function<void()> &action)
{
    try {
        action();
    } catch (const runtime::Failure &failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

} // namespace

// Transparent tile pixels come out white; opaque ones keep their colour.
TEST(ImageList, DrawsTilesThroughTheirMasksOntoWhite)
{
    widgets::ImageList list;
    list.addStrip(twoTileStrip());
    ASSERT_EQ(list.count(), 2);

    const QImage dot = list.drawOnWhite(0);
    EXPECT_EQ(dot.size(), QSize(38, 38));
    EXPECT_FALSE(dot.hasAlphaChannel());
    EXPECT_EQ(dot.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(dot.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(dot.pixel(37, 37), qRgb(255, 255, 255));

    const QImage blue = list.drawOnWhite(1);
    EXPECT_EQ(blue.pixel(0, 5), qRgb(255, 255, 255));
    EXPECT_EQ(blue.pixel(1, 5), qRgb(0, 0, 255));
}

// However the strip is stored (few colours, a palette, more colours than a
// palette holds) and at either device pixel ratio, every tile comes out as
// its own pixels on white, at the strip's ratio.
TEST(ImageList, EveryKindOfStripDrawsTheSamePixels)
{
    auto manyColours = [] {
        QImage strip(2 * 38, 38, QImage::Format_ARGB32);
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 76; ++x)
                strip.setPixel(x, y, (x + y) % 5 ? qRgba(x * 3, y * 6, (x * y) % 256, 255) : 0u);
        return strip;
    };
    auto doubled = [] {
        QImage strip = twoTileStrip().scaled(4 * 38, 2 * 38);
        strip.setDevicePixelRatio(2);
        return strip;
    };
    struct Case {
        const char *name;
        QImage strip;
    };
    const std::vector<Case> cases{
        {"few colours", twoTileStrip()},
        {"palette", twoTileStrip().convertToFormat(QImage::Format_Indexed8)},
        {"many colours", manyColours()},
        {"ratio 2", doubled()},
    };
    for (const Case &c : cases) {
        widgets::ImageList list;
        list.addStrip(c.strip);
        ASSERT_EQ(list.count(), 2) << c.name;
        const QImage argb = c.strip.convertToFormat(QImage::Format_ARGB32);
        const int side = argb.height();
        for (int tile = 0; tile < 2; ++tile) {
            const QImage drawn = list.drawOnWhite(tile).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(drawn.size(), QSize(side, side)) << c.name;
            EXPECT_EQ(drawn.devicePixelRatio(), c.strip.devicePixelRatio()) << c.name;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const QRgb source = argb.pixel(tile * side + x, y);
                    const QRgb expected = qAlpha(source) >= 128 ? source | 0xff000000u : 0xffffffffu;
                    ASSERT_EQ(drawn.pixel(x, y), expected)
                        << c.name << " tile " << tile << " at " << x << "," << y;
                }
        }
    }
}

// A replacement keeps the top-left 38 x 38 of the picture, fully opaque;
// smaller pictures and impossible entries are refused with the program's texts.
TEST(ImageList, ReplacementRules)
{
    widgets::ImageList list;
    list.addStrip(twoTileStrip());

    QImage large(100, 60, QImage::Format_ARGB32);
    large.fill(qRgba(0, 0, 0, 0)); // transparent pixels become part of the picture
    large.setPixel(37, 37, qRgba(0, 200, 0, 255));
    large.setPixel(38, 38, qRgba(200, 0, 0, 255));
    list.replace(0, large);
    const QImage drawn = list.drawOnWhite(0);
    EXPECT_EQ(drawn.pixel(37, 37), qRgb(0, 200, 0));
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(0, 0, 0));

    const QString tooSmall = QStringLiteral("イメージサイズが正しくありません");
    EXPECT_EQ(failureText([&] { list.replace(1, QImage(37, 100, QImage::Format_RGB32)); }), tooSmall);
    EXPECT_EQ(failureText([&] { list.replace(1, QImage(100, 37, QImage::Format_RGB32)); }), tooSmall);
    EXPECT_EQ(failureText([&] { list.replace(1, QImage(38, 38, QImage::Format_RGB32)); }), QString());

    const QString refused = QStringLiteral("イメージの置き換えができません");
    EXPECT_EQ(failureText([&] { list.replace(5, QImage(38, 38, QImage::Format_RGB32)); }), refused);
    EXPECT_EQ(failureText([&] { list.replace(0, QImage()); }), refused);
    // A refused replacement leaves the entry as it was.
    EXPECT_EQ(list.drawOnWhite(0).pixel(37, 37), qRgb(0, 200, 0));
}
