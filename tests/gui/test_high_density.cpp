// The built-in pictures on screens of device pixel ratio 1 and 2: this file
// is built twice, the second time with ZAWAMORI_SCALE_FACTOR=2. Every picture
// keeps its logical size; at ratio 2 the built-in ones come from the
// generator's double-resolution drawings, and a user's bitmap shows as at
// ratio 1.
#include "FormsFixture.h"
#include "PictureTesting.h"
#include "ScaleFactor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

int ratio()
{
    return qRound(qApp->devicePixelRatio());
}

QImage asset(const QString &name)
{
    const QString suffix = ratio() == 2 ? QStringLiteral("@2x") : QString();
    QImage image(QStringLiteral(ZAWAMORI_ASSETS "/%1%2.png").arg(name, suffix));
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Tile `index` of the strip at the screen's ratio, on white through its mask,
// in device pixels.
QImage tileOnWhite(int index)
{
    const int side = 38 * ratio();
    const QImage tile = asset(QStringLiteral("balls")).copy(side * index, 0, side, side);
    QImage expected(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            expected.setPixel(x, y,
                              qAlpha(tile.pixel(x, y)) >= 128 ? tile.pixel(x, y) | 0xff000000u : 0xffffffffu);
    return expected;
}

// What a widget shows, in device pixels.
QImage shown(QWidget *widget)
{
    const QPixmap grab = widget->grab();
    EXPECT_EQ(grab.devicePixelRatio(), ratio());
    return grab.toImage();
}

class HighDensityTest : public FormsFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), kScaleFactor);
        FormsFixture::SetUp();
    }
};

TEST_F(HighDensityTest, EveryBallImageShowsTheTileAtTheScreensResolution)
{
    showMain();
    ASSERT_TRUE(fixByRules(3, 12));
    Form1->btnViewClick(button("btnView"));
    Form2->cbx1->setEditText(QStringLiteral("43"));

    struct Case {
        const char *where;
        QWidget *image;
        int index;
    };
    const std::vector<Case> cases{
        {"open slot", ballImage("Img1"), 0},       {"slot showing a ball", ballImage("Img3"), 12},
        {"palette", Form3->imgPic[7], 7},          {"current picture row", currentPictureImage(20), 20},
        {"number entry preview", Form2->Img1, 43},
    };
    for (const Case &c : cases) {
        const QImage image = shown(c.image);
        EXPECT_EQ(image.size(), QSize(38, 38) * ratio()) << c.where;
        EXPECT_TRUE(samePixels(image, tileOnWhite(c.index))) << c.where;
    }
}

// What the window system shows of the palette until it has painted itself
// is the palette's own drawing, to the pixel: with a ball marked, so that
// the marks are part of it too.
TEST_F(HighDensityTest, ThePalettesFirstPictureIsItsOwnDrawing)
{
    showMain();
    ASSERT_TRUE(state().setMark(9, Mark::Include));
    QCoreApplication::processEvents();
    const QImage picture = Form3->firstPicture();
    EXPECT_EQ(picture.devicePixelRatio(), ratio());
    EXPECT_TRUE(samePixels(picture.convertToFormat(QImage::Format_RGB32),
                           shown(Form3).convertToFormat(QImage::Format_RGB32)));
}

TEST_F(HighDensityTest, AUsersBitmapShowsItsTopLeftLogicalPixels)
{
    showMain();
    const QImage big = pattern(100, 100);
    forms_->pictures().Pictures->at(5) = big;
    ASSERT_TRUE(fixByRules(1, 5));

    const QImage expected =
        big.copy(0, 0, 38, 38).scaled(QSize(38, 38) * ratio(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_TRUE(samePixels(shown(ballImage("Img1")), expected));
}

TEST_F(HighDensityTest, TheMascotIsDrawnAtTheScreensResolution)
{
    // The greeting shows her face.
    showMainGreeted();

    const QPixmap picture = formQumbo->Image1->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), ratio());
    EXPECT_EQ(picture.size(), QSize(300, 300) * ratio());
    const QImage window = shown(formQumbo);
    EXPECT_TRUE(samePixels(window, asset(QStringLiteral("qumbo")).copy(0, 0, 292 * ratio(), 273 * ratio())));

    // The talking picture in its own colours, balloon and cheeks included:
    // nothing may draw it as a greyed, disabled picture.
    formQumboSpk->say(Message::Opening);
    // Drawn once her time is up, with the balloon's words taken down.
    ASSERT_TRUE(QTest::qWaitFor([] { return !formQumboSpk->isVisible(); }, 20000));
    EXPECT_TRUE(samePixels(shown(formQumboSpk),
                           asset(QStringLiteral("qumbo_speak")).copy(0, 0, 292 * ratio(), 273 * ratio())));
}

} // namespace
