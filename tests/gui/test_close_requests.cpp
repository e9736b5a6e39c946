// Close requests as the window system sends them, to the main window or the
// palette, in every state the program can be in: one farewell, then the
// end, after whatever remark is on; the pictures go only once the close has
// begun.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "LittleEndian.h"
#include "RecordingMascot.h"

#include "platform/DataFolders.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

// A 24-bit bitmap of one colour, written by hand: rows bottom-up, each
// padded to four bytes.
Bytes solidBmp(int width, int height, QRgb colour)
{
    const auto rowBytes = static_cast<std::uint32_t>((width * 3 + 3) & ~3);
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    Bytes b{'B', 'M'};
    put32(b, 54 + pixelBytes);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(width));
    put32(b, static_cast<std::uint32_t>(height));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0); // no compression
    put32(b, pixelBytes);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            b.push_back(static_cast<std::uint8_t>(qBlue(colour)));
            b.push_back(static_cast<std::uint8_t>(qGreen(colour)));
            b.push_back(static_cast<std::uint8_t>(qRed(colour)));
        }
        for (auto pad = static_cast<std::uint32_t>(width * 3); pad < rowBytes; ++pad)
            b.push_back(0);
    }
    return b;
}

// A whole set, 00.bmp to 43.bmp, in the user's picture folder, where the
// program reads sets from when no picture/ folder stands beside it.
void writePictureSet()
{
    const QString folder = platform::userDataFolder() + QStringLiteral("/picture/");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < kPictureCount; ++i) {
        QFile file(folder + QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const Bytes bytes = solidBmp(38, 38, qRgb(200, 4 * i, 255 - 4 * i));
        ASSERT_EQ(file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }
}

// Where the close request comes from, as the window system delivers it.
enum class Request { MainWindowClose, MainWindowAltF4, PaletteClose, PaletteAltF4 };

const char *nameOf(Request request)
{
    switch (request) {
    case Request::MainWindowClose:
        return "the main window's close box";
    case Request::MainWindowAltF4:
        return "Alt+F4 on the main window, no window manager taking it";
    case Request::PaletteClose:
        return "the palette's close request";
    case Request::PaletteAltF4:
        return "Alt+F4 on the palette, no window manager taking it";
    }
    return "";
}

void send(Request request)
{
    switch (request) {
    case Request::MainWindowClose:
        Form1->windowHandle()->close();
        break;
    case Request::MainWindowAltF4:
        QTest::keyClick(Form1, Qt::Key_F4, Qt::AltModifier);
        break;
    case Request::PaletteClose:
        Form3->windowHandle()->close();
        break;
    case Request::PaletteAltF4:
        QTest::keyClick(Form3, Qt::Key_F4, Qt::AltModifier);
        break;
    }
}

class CloseRequestTest : public FormsFixture {
protected:
    static void SetUpTestSuite()
    {
        // A folder beside the test program would be read instead of the
        // user's; none must stand there.
        ASSERT_FALSE(QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/picture")).exists());
        writePictureSet();
    }

    Mascot *mascot() override { return &mascot_; }

    int farewells() const { return static_cast<int>(mascot_.appearances.count(QStringLiteral("farewell"))); }

    // A state the program is in, and whether the mascot is speaking then.
    struct Row {
        const char *what;
        Activity activity;
        bool remark;
        std::function<void()> bring;
    };
    std::vector<Row> rows()
    {
        const auto greeted = [this](unsigned seed) {
            startForms(seed);
            showMainGreeted(seed);
        };
        const auto startDraw = [] { Form1->Button1Click(button("Button6")); };
        return {
            {"idle after the greeting", Activity::Idle, false, [=] { greeted(1); }},
            {"the greeting", Activity::Greeting, true,
             [this] {
                 startForms(1);
                 showMain(1);
                 mascot_.holding = true;
                 Form1->FormActivate(Form1);
             }},
            {"the opening remark", Activity::OpeningRemark, true,
             [=, this] {
                 greeted(1);
                 mascot_.holding = true;
                 startDraw();
             }},
            // Frames 66 ms apart, as on a user's screen, so the flicker is
            // still on when the wait sees it.
            {"the flicker", Activity::Flicker, false,
             [=, this] {
                 greeted(1);
                 runtime::setTimeScale(1.0);
                 startDraw();
                 ASSERT_TRUE(QTest::qWaitFor([this] { return state().activity() == Activity::Flicker; }));
             }},
            {"the closing remark", Activity::ClosingRemark, true,
             [=, this] {
                 greeted(1);
                 mascot_.holding = true;
                 startDraw();
                 mascot_.finish();
                 ASSERT_TRUE(
                     QTest::qWaitFor([this] { return state().activity() == Activity::ClosingRemark; }));
             }},
            {"the refusal of a dropped ball", Activity::Refusal, true,
             [=, this] {
                 greeted(seedWhereNextDrop(true));
                 mascot_.holding = true;
                 Form1->ImgDragDrop(ballImage("Img3"), Form3->imgPic[7]);
             }},
            {"the picture set's presentation", Activity::Presentation, false,
             [=, this] {
                 greeted(1);
                 button("Button5")->click();
                 EXPECT_TRUE(prompt.errorReports.isEmpty());
             }},
        };
    }

    RecordingMascot mascot_;
};

} // namespace

// Every state, every way to ask: the farewell once, closed() once, the
// pictures released with the close and not before. During a remark the
// close waits for its end; otherwise it comes at once.
TEST_F(CloseRequestTest, EveryStateClosesOnceWithOneFarewell)
{
    for (const Row &row : rows()) {
        for (Request request : {Request::MainWindowClose, Request::MainWindowAltF4, Request::PaletteClose,
                                Request::PaletteAltF4}) {
            SCOPED_TRACE(std::string(row.what) + ", " + nameOf(request));
            mascot_.holding = false;
            runtime::setTimeScale(0.01);
            row.bring();
            ASSERT_EQ(state().activity(), row.activity);
            mascot_.appearances.clear();
            QSignalSpy closed(&state(), &DrawState::closed);
            ASSERT_FALSE(forms_->pictures().released());

            send(request);
            if (row.remark) {
                // She finishes what she is saying first.
                QCoreApplication::processEvents();
                EXPECT_EQ(state().activity(), row.activity);
                EXPECT_EQ(farewells(), 0);
                EXPECT_EQ(closed.count(), 0);
                EXPECT_FALSE(forms_->pictures().released());
                mascot_.holding = false;
                mascot_.finish();
            }
            // The farewell is under way at once, then, the pictures gone.
            EXPECT_EQ(state().activity(), Activity::Closing);
            EXPECT_EQ(farewells(), 1);
            EXPECT_TRUE(forms_->pictures().released());
            EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));

            // What the draw, the presentation or the remark left to run
            // finds the pictures gone and does nothing.
            QTest::qWait(200);
            EXPECT_EQ(farewells(), 1);
            EXPECT_EQ(closed.count(), 1);
            EXPECT_EQ(mascot_.appearances.value(mascot_.appearances.size() - 1), QStringLiteral("farewell"));
        }
    }
}

// A second request, from either window, while the first waits for a remark
// or while the farewell is on, gives no second farewell.
TEST_F(CloseRequestTest, SecondRequestGivesNoSecondFarewell)
{
    const std::vector<std::pair<Request, Request>> pairs{
        {Request::MainWindowClose, Request::MainWindowClose},
        {Request::MainWindowClose, Request::PaletteAltF4},
        {Request::MainWindowAltF4, Request::MainWindowAltF4},
        {Request::PaletteClose, Request::MainWindowClose},
    };
    for (const Row &row : rows()) {
        for (auto [first, second] : pairs) {
            SCOPED_TRACE(std::string(row.what) + ", " + nameOf(first) + ", then " + nameOf(second));
            mascot_.holding = false;
            runtime::setTimeScale(0.01);
            row.bring();
            ASSERT_EQ(state().activity(), row.activity);
            mascot_.appearances.clear();
            QSignalSpy closed(&state(), &DrawState::closed);

            // The farewell holds too, so the second request meets either
            // the remark or the farewell still on.
            mascot_.holding = true;
            send(first);
            send(second);
            if (row.remark) {
                EXPECT_EQ(farewells(), 0);
                mascot_.finish();
                send(second);
            }
            EXPECT_EQ(farewells(), 1);
            mascot_.finish();
            EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
            send(second);
            QTest::qWait(100);
            EXPECT_EQ(farewells(), 1);
            EXPECT_EQ(closed.count(), 1);
        }
    }
}
