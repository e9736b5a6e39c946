// The built-in pictures as the program takes them, raw pixels or PNG, hold
// exactly what their PNGs in assets/ decode to: a raw copy left behind by a
// regenerated PNG, or misread, shows here.
#include "forms/Assets.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage decoded(const QString &file)
{
    // ZAWAMORI_ASSETS has to be a string literal: it is joined to the rest of the path at compile
    // time.
    QImage image(QStringLiteral(ZAWAMORI_ASSETS "/%1.png").arg(file));
    // EXPECT does not stop the test, so a null image still goes on into the comparison.
    EXPECT_FALSE(image.isNull()) << file.toStdString();
    return image;
}

void expectSamePicture(const QImage &taken, const QImage &expected, const QString &file)
{
    EXPECT_EQ(taken.format(), expected.format()) << file.toStdString();
    EXPECT_EQ(taken.size(), expected.size()) << file.toStdString();
    // Image equality compares indexed pixels by colour, so a reordered table with matching indices
    // would pass it; the table is compared by itself.
    EXPECT_EQ(taken.colorTable(), expected.colorTable()) << file.toStdString();
    EXPECT_TRUE(taken == expected) << file.toStdString() << ": other pixels";
}

TEST(BuiltInPictures, HoldWhatTheirPngsDecodeTo)
{
    struct Case {
        QString name;
        int ratio;
        QString file;
    };
    const Case cases[] = {
        {QStringLiteral("balls"), 1, QStringLiteral("balls")},
        {QStringLiteral("balls"), 2, QStringLiteral("balls@2x")},
        {QStringLiteral("qumbo"), 1, QStringLiteral("qumbo")},
        {QStringLiteral("qumbo_speak"), 2, QStringLiteral("qumbo_speak@2x")},
    };
    for (const Case &c : cases) {
        const QImage taken = assets::picture(c.name, c.ratio);
        expectSamePicture(taken, decoded(c.file), c.file);
        // Image equality leaves the device pixel ratio out, hence this separate check.
        EXPECT_EQ(taken.devicePixelRatio(), c.ratio) << c.file.toStdString();
    }
}

TEST(BuiltInPictures, IconHoldsItsSizesForTheRatio)
{
    struct Case {
        int ratio;
        QList<QSize> sizes;
        QStringList files;
    };
    const Case cases[] = {
        {1, {QSize(32, 32)}, {QStringLiteral("zawamori")}},
        {2, {QSize(32, 32), QSize(64, 64)}, {QStringLiteral("zawamori"), QStringLiteral("zawamori-64")}},
    };
    for (const Case &c : cases) {
        const QIcon icon = assets::icon(c.ratio);
        // Stops the test if the sizes or their order differ, since the loop below asks the icon
        // for each listed size.
        ASSERT_EQ(icon.availableSizes(), c.sizes) << "ratio " << c.ratio;
        for (qsizetype i = 0; i < c.sizes.size(); ++i) {
            // The decoded PNG takes the same way through a pixmap as the icon's picture, which may
            // change the pixel format; compared directly, equal pictures could differ in format.
            const QImage expected = QPixmap::fromImage(decoded(c.files[i])).toImage();
            expectSamePicture(icon.pixmap(c.sizes[i]).toImage(), expected, c.files[i]);
        }
    }
}

} // namespace
