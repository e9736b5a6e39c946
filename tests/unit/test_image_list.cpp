// The image list: tiles with masks, drawn onto white, and replacements.
#include "platform/Failure.h"
#include "platform/ImageList.h"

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
    } catch (const platform::Failure &failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

} // namespace

// Transparent tile pixels come out white; opaque ones keep their colour.
TEST(ImageList, DrawsTilesThroughTheirMasksOntoWhite)
{
    platform::ImageList list;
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

// A replacement keeps the top-left 38 x 38 of the picture, fully opaque;
// smaller pictures and impossible entries are refused with the program's texts.
TEST(ImageList, ReplacementRules)
{
    platform::ImageList list;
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
