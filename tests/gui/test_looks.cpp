// How the windows look whatever the theme and the state: the palette while a
// draw locks it, open slots against the window, pictures from a set.
#include "FormsFixture.h"
#include "Grabs.h"
#include "PictureTesting.h"
#include "ScopedEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <vector>

namespace {

// A 32-bit bitmap with an alpha mask (a version 4 header), every pixel `argb`.
QByteArray bitmapWithAlpha(int width, int height, std::uint32_t argb)
{
    QByteArray bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(width * height * 4);
    bytes.append("BM");
    put(14 + 108 + pixelBytes, 4);
    put(0, 4);
    put(14 + 108, 4);
    put(108, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(32, 2);
    put(3, 4); // bit fields
    put(pixelBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (std::uint32_t mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        put(mask, 4);
    put(0x73524742, 4);     // sRGB
    bytes.append(48, '\0'); // end points and gamma
    for (int i = 0; i < width * height; ++i)
        put(argb, 4);
    return bytes;
}

class LooksTest : public FormsFixture {
protected:
    void SetUp() override
    {
        savedPalette = QApplication::palette();
        FormsFixture::SetUp();
        showMainGreeted();
    }
    void TearDown() override
    {
        FormsFixture::TearDown();
        QApplication::setPalette(savedPalette);
    }

    QPalette savedPalette;
};

} // namespace

// A draw disables the palette: no input, but not one pixel changes.
TEST_F(LooksTest, PaletteLooksTheSameWhileADrawLocksIt)
{
    const QImage atRest = Form3->grab().toImage();
    QImage locked;
    bool enabledWhileDrawing = true;
    QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
        if (d != 5)
            return;
        enabledWhileDrawing = Form3->isEnabled();
        locked = Form3->grab().toImage();
    });
    drawToTheEnd();
    EXPECT_FALSE(enabledWhileDrawing);
    ASSERT_FALSE(locked.isNull());
    keepGrab(atRest, QStringLiteral("Form3-at-rest.png"));
    keepGrab(locked, QStringLiteral("Form3-drawing.png"));
    EXPECT_TRUE(samePixels(locked, atRest));
}

// Under a theme whose button face differs from the window's colour, an open
// slot's square is still invisible: after the reset and after a release.
TEST_F(LooksTest, OpenSlotsTakeTheWindowsColour)
{
    QPalette theme = QApplication::palette();
    theme.setColor(QPalette::Button, QColor(252, 252, 252));
    theme.setColor(QPalette::Window, QColor(239, 239, 239));
    QApplication::setPalette(theme);
    Form1->Button2Click(button("Button2"));
    // Slot 2 as a drop leaves it, then released by a double-click.
    ASSERT_TRUE(fixByRules(2, 7));
    QTest::mouseDClick(textLabel("lbF2"), Qt::LeftButton);
    ASSERT_FALSE(table().isFixed(1));

    const QImage shot = Form1->grab().toImage();
    keepGrab(shot, QStringLiteral("Form1-theme.png"));
    const QColor window = shot.pixelColor(200, 4);
    EXPECT_EQ(window, QColor(239, 239, 239));
    for (widgets::BallImage *image : slotImages()) {
        const QPoint corner = image->pos() - QPoint(2, 2); // the square's, 2 px beyond the ball
        for (QPoint ring : {corner, corner + QPoint(41, 41), corner + QPoint(20, 0), corner + QPoint(0, 20)})
            EXPECT_EQ(shot.pixelColor(ring), window) << image->objectName().toStdString();
    }
}

// A set picture with an alpha mask is drawn opaque, as the same file chosen
// as a single replacement is: the square behind it never shows through.
TEST_F(LooksTest, SetPicturesAreOpaque)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ScopedEnvironmentVariable data("XDG_DATA_HOME", QFile::encodeName(dir.path()).constData());
    const QString folder = dir.filePath(QStringLiteral("zawamori/picture"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < kPictureCount; ++i) {
        const QString file = folder + QStringLiteral("/%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
        if (i == 5) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bitmapWithAlpha(38, 38, 0x40ff0000u)); // red, a quarter opaque
        } else {
            ASSERT_TRUE(solid(38, 38, qRgb(0, 0, 200)).save(file, "BMP"));
        }
    }
    Form1->Button5Click(button("Button5"));
    waitUntilIdle();
    ASSERT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();

    ASSERT_TRUE(fixByRules(1, 5)); // a navy square behind slot 1
    const QImage shot = Form1->grab().toImage();
    keepGrab(shot, QStringLiteral("Form1-set-picture.png"));
    const QPoint ball = ballImage("Img1")->pos();
    for (QPoint at : {QPoint(0, 0), QPoint(19, 19), QPoint(37, 37)})
        EXPECT_EQ(shot.pixelColor(ball + at), QColor(255, 0, 0)) << at.x() << "," << at.y();
    EXPECT_EQ(shot.pixelColor(ball - QPoint(1, 1)), kFixedSlotColor);
}

// The debug panel, hidden from the start, is purple with text in the base
// colour once it shows.
TEST_F(LooksTest, DebugPanelShowsPurpleWithBaseColouredText)
{
    auto *panel = named<QLabel>("pnlDbg");
    panel->show();
    const QImage shot = panel->grab().toImage();
    keepGrab(shot, QStringLiteral("pnlDbg.png"));
    // Inside the sunken frame, left of the centred text.
    EXPECT_EQ(shot.pixelColor(4, shot.height() / 2), QColor(128, 0, 128));
    const QColor base = Form1->palette().color(QPalette::Base);
    bool textInBase = false;
    for (int y = 0; y < shot.height() && !textInBase; ++y)
        for (int x = 0; x < shot.width() && !textInBase; ++x)
            textInBase = shot.pixelColor(x, y) == base;
    EXPECT_TRUE(textInBase);
}
