// Edges a desktop user meets: a drop that lands after the state changed, a
// close request on the palette, the open-file dialog's entry for all files.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "SpeechRecorder.h"

#include "engine/Random.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

namespace {

class EdgesTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        showMainGreeted();
    }
};

} // namespace

// The drop is handled once the drag loop has ended. If a draw locked the
// palette or the slot got fixed meanwhile, the drop does nothing and takes no
// random value; it neither fixes a slot mid-draw nor releases a fixed one.
TEST_F(EdgesTest, DropIsJudgedAsThingsStandWhenItLands)
{
    struct Case {
        const char *name;
        std::function<void()> meanwhile;
        std::function<void()> after;
    };
    const std::vector<Case> cases{
        {"a draw locked the palette", [] { Form3->lockForDraw(); }, [] { Form3->unlockAfterDraw(); }},
        {"the slot was fixed",
         [] {
             Form1->seedRandom(seedWhereNextDropPasses());
             Form1->ImgDragDrop(ballImage("Img3"), Form3->imgPic[9]);
             ASSERT_TRUE(Form1->drawTable().isFixed(2));
         },
         [] {}},
    };
    for (const Case &c : cases) {
        Form1->Button2Click(button("Button2"));
        SpeechRecorder speech;
        c.meanwhile();
        const bool fixedBefore = Form1->drawTable().isFixed(2);
        const QImage shownBefore = ballImage("Img3")->picture();
        Form1->seedRandom(seedWhereNextDropPasses());
        const auto randomState = Form1->randomState();

        Form1->ImgDragDrop(ballImage("Img3"), Form3->imgPic[7]);

        EXPECT_EQ(Form1->randomState(), randomState) << c.name;
        EXPECT_EQ(Form1->drawTable().isFixed(2), fixedBefore) << c.name;
        EXPECT_EQ(ballImage("Img3")->picture(), shownBefore) << c.name;
        EXPECT_NE(Form1->drawTable().FixedNumbers[2], 7) << c.name;
        EXPECT_TRUE(speech.panels.empty()) << c.name;
        EXPECT_TRUE(prompt.events.isEmpty()) << c.name;
        c.after();
    }
}

// The palette has no frame, and nothing could bring it back: a close request
// from the window manager (Alt+F4) leaves it where it is.
TEST_F(EdgesTest, PaletteStaysOnACloseRequest)
{
    ASSERT_TRUE(Form3->isVisible());
    QCloseEvent close; // as the window system delivers it
    QCoreApplication::sendEvent(Form3->windowHandle(), &close);
    QCoreApplication::processEvents();
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(Form3->isVisible());
}

// The file dialog's entries keep their designed names; "すべてのファイル"
// lists every file, with a dot in its name or without.
TEST_F(EdgesTest, AllFilesEntryListsEveryFile)
{
    Form1->N1Click(named<QAction>("N1"));
    ASSERT_EQ(prompt.fileDialogFilters.size(), 1);
    const QStringList filters = runtime::qtNameFilters(prompt.fileDialogFilters[0]);
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("ビットマップ (")));
    EXPECT_TRUE(filters[1].startsWith(QStringLiteral("すべてのファイル (")));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"ball.bmp", "ball.BMP.txt", "README", "photo.jpg"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The patterns in the parentheses, as the dialog reads them.
    auto listed = [&dir](const QString &filter) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(([^)]*)\\)$")).match(filter);
        return QDir(dir.path()).entryList(m.captured(1).split(QLatin1Char(' ')), QDir::Files, QDir::Name);
    };
    EXPECT_EQ(listed(filters[0]), QStringList{QStringLiteral("ball.bmp")});
    EXPECT_EQ(listed(filters[1]), (QStringList{QStringLiteral("README"), QStringLiteral("ball.BMP.txt"),
                                               QStringLiteral("ball.bmp"), QStringLiteral("photo.jpg")}));
}
