// A ball image draws a picture of one byte a pixel through its own lookup in
// the colour table: it shows what Qt's conversion of the picture gives.
#include "widgets/Controls.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A tile-sized picture whose pixels run through `indices` colour indices.
QImage indexedPicture(const QList<QRgb> &colours, int indices)
{
    QImage picture(38, 38, QImage::Format_Indexed8);
    picture.setColorTable(colours);
    // Written in place: setPixel refuses an index past the table.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.scanLine(y)[x] = uchar((x + 3 * y) % indices);
    return picture;
}

TEST(BallImageTest, ShowsAnIndexedPictureAsQtConvertsIt)
{
    struct Case {
        const char *what;
        QList<QRgb> colours;
        int indices;
    };
    const Case cases[] = {
        {"every index in the table", {0xffffffff, 0xffd02020, 0xff2040c0, 0xff000000}, 4},
        {"indices past the table", {0xffffffff, 0xff20a040}, 5},
    };
    for (const Case &c : cases) {
        const QImage picture = indexedPicture(c.colours, c.indices);
        widgets::BallImage image;
        image.setPicture(picture);
        const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == picture.convertToFormat(QImage::Format_RGB32)) << c.what;
    }
}

} // namespace
