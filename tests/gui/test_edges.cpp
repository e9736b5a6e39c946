// Edges a desktop user meets: a drop that lands after the state changed, a
// close request on the palette, the open-file dialog's entry for all files.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "RecordingMascot.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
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
    Mascot *mascot() override { return &mascot_; }

    RecordingMascot mascot_;
};

} // namespace

// The drop is handled once the drag loop has ended. If a draw or a remark
// began or the slot got fixed meanwhile, the drop does nothing and takes no
// random value; it neither fixes a slot then nor releases a fixed one. Each
// case runs twice from one seed, with the drop and without it: the draws, the
// next refusal and a draw after them come out the same when it took nothing.
TEST_F(EdgesTest, DropIsJudgedAsThingsStandWhenItLands)
{
    const auto startDraw = [] { Form1->Button1Click(button("Button6")); };
    struct Case {
        const char *name;
        unsigned seed;
        // Brings the state where the drop lands; the drop comes at frame 2
        // of the flicker instead when there is none.
        std::function<void()> meanwhile;
        bool duringFlicker;
    };
    const std::vector<Case> cases{
        {"the opening remark is on", seedWhereNextDropPasses(),
         [&] {
             mascot_.holding = true;
             startDraw();
             ASSERT_EQ(state().activity(), Activity::OpeningRemark);
         },
         false},
        {"the flicker runs", seedWhereNextDropPasses(), startDraw, true},
        {"the closing remark is on", seedWhereNextDropPasses(),
         [&] {
             mascot_.holding = true;
             startDraw();
             mascot_.finish();
             ASSERT_TRUE(QTest::qWaitFor([&] { return state().activity() == Activity::ClosingRemark; }));
         },
         false},
        // The untaken value would let the next drop pass, the one after it not.
        {"she is refusing a ball", seedWhereDrops({true, false, true}),
         [&] {
             mascot_.holding = true;
             Form1->ImgDragDrop(ballImage("Img1"), Form3->imgPic[1]);
             ASSERT_EQ(state().activity(), Activity::Refusal);
         },
         false},
        {"the slot was fixed", seedWhereDrops({false, true, false}),
         [&] {
             Form1->ImgDragDrop(ballImage("Img3"), Form3->imgPic[9]);
             ASSERT_TRUE(table().isFixed(2));
         },
         false},
    };
    struct Ending {
        std::vector<int> draws;
        bool nextDropRefused;
        bool operator==(const Ending &) const = default;
    };
    const auto run = [&](const Case &c, bool dropped) {
        startForms(c.seed);
        showMainGreeted(c.seed);
        mascot_.appearances.clear();
        prompt.clear();
        const auto dropOnSlot3 = [&] {
            if (!dropped)
                return;
            const Activity activity = state().activity();
            const bool fixedBefore = table().isFixed(2);
            const QImage shownBefore = ballImage("Img3")->picture();
            const QStringList saidBefore = mascot_.appearances;
            const QStringList eventsBefore = prompt.events;

            Form1->ImgDragDrop(ballImage("Img3"), Form3->imgPic[7]);

            EXPECT_EQ(state().activity(), activity);
            EXPECT_EQ(table().isFixed(2), fixedBefore);
            EXPECT_EQ(ballImage("Img3")->picture(), shownBefore);
            EXPECT_NE(table().FixedNumbers[2], 7);
            EXPECT_EQ(mascot_.appearances, saidBefore);
            EXPECT_EQ(prompt.events, eventsBefore);
        };
        if (c.duringFlicker) {
            const QMetaObject::Connection atFrame2 =
                QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
                    if (d == 2)
                        dropOnSlot3();
                });
            c.meanwhile();
            waitUntilIdle();
            QObject::disconnect(atFrame2);
        } else {
            c.meanwhile();
            dropOnSlot3();
            mascot_.holding = false;
            mascot_.finish();
            waitUntilIdle();
        }
        Ending ending{{}, false};
        const auto keepDraws = [&] {
            for (int d = 0; d < state().drawCount(); ++d)
                for (int p = 0; p < 6; ++p)
                    ending.draws.push_back(table().result(p, d));
        };
        keepDraws();
        state().offerBall(0, 1);
        ending.nextDropRefused = state().activity() == Activity::Refusal;
        waitUntilIdle();
        // A draw after it all tells a value taken after the last draw.
        drawToTheEnd();
        keepDraws();
        return ending;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ending without = run(c, false);
        const Ending with = run(c, true);
        EXPECT_TRUE(with == without);
    }
}

// The palette has no frame, and nothing could bring it back alone: a close
// request from the window manager (Alt+F4) does not close it, but asks for
// the program's close, as one on the main window does.
TEST_F(EdgesTest, PaletteCloseRequestClosesTheProgram)
{
    ASSERT_TRUE(Form3->isVisible());
    QSignalSpy closed(&state(), &DrawState::closed);
    QCloseEvent close; // as the window system delivers it
    QCoreApplication::sendEvent(Form3->windowHandle(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(Form3->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
    EXPECT_EQ(mascot_.appearances.count(QStringLiteral("farewell")), 1);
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
