// Drags through Qt's own drag loop: a press on a ball and a move past the
// drag distance start it, the further moves and the release are sent from a
// timer while the loop runs. Needs a platform with a real drag loop
// (minimal), not offscreen.
#include "DropSeeds.h"
#include "FormsFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

class RealDragTest : public FormsFixture {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "offscreen has no drag loop; run with QT_QPA_PLATFORM=minimal:enable_fonts";
        FormsFixture::SetUp();
        start(seedWhereNextDropsPass(4));
    }

    // The windows anew with `seed`. This platform activates windows: the
    // greeting is over before the first drag, or the windows would take no
    // input while she shows.
    void start(unsigned seed)
    {
        startForms(seed);
        showMainGreeted(seed);
        // The drag loop finds its target by the pointer's place. This
        // platform's small screen has no room for the palette beside
        // the main window, so it stands over it there; put it aside as on a
        // screen of the size the windows were laid out for.
        Form3->move(740, 203);
    }

    // Whether a ball offered now on open slot `slotIndex` is refused: whether
    // what came before left the seed's refusing value untaken.
    bool nextOfferRefused(int slotIndex)
    {
        state().offerBall(slotIndex, 43);
        const bool refused = state().activity() == Activity::Refusal;
        waitUntilIdle();
        return refused;
    }

    const QImage &picture(int index) { return forms_->pictures().picture(index); }

    // Presses `from` and moves past the drag distance; then, from a timer,
    // moves over `to` in a few steps and releases there. True when the move
    // ran a drag loop that the release ended; the drop has been handled by
    // the time this returns.
    static bool dragAndDrop(QWidget *from, QWidget *to)
    {
        auto released = std::make_shared<bool>(false);
        QTimer::singleShot(20, to, [to, released] {
            for (int step = 1; step <= 3; ++step)
                QTest::mouseMove(to, to->rect().center() + QPoint(step - 3, step - 3));
            QTest::mouseRelease(to, Qt::LeftButton, {}, to->rect().center());
            *released = true;
        });
        const QPoint press = from->rect().center();
        QTest::mousePress(from, Qt::LeftButton, {}, press);
        QTest::mouseMove(from, press + QPoint(QApplication::startDragDistance(), 0));
        const bool ranLoop = *released;
        if (!ranLoop) // no loop: let go here, before the timer does it elsewhere
            QTest::mouseRelease(from, Qt::LeftButton, {}, press);
        QTest::qWait(40); // the drop is handled once the loop has ended
        return ranLoop;
    }
};

} // namespace

TEST_F(RealDragTest, BallDraggedOntoAnOpenSlotFixesIt)
{
    start(seedWhereDrops({false, true}));
    ASSERT_TRUE(dragAndDrop(Form3->imgPic[7], ballImage("Img3")));
    EXPECT_TRUE(table().isFixed(2));
    EXPECT_EQ(table().FixedNumbers[2], 7);
    EXPECT_EQ(textLabel("lbF3")->caption(), QStringLiteral(" ドラッグ"));
    EXPECT_EQ(ballImage("Img3")->picture(), picture(7));
    EXPECT_TRUE(prompt.events.isEmpty());

    // The fixed slot refuses the next ball: no drop, no random value.
    EXPECT_TRUE(dragAndDrop(Form3->imgPic[8], ballImage("Img3")));
    EXPECT_EQ(table().FixedNumbers[2], 7);
    EXPECT_EQ(ballImage("Img3")->picture(), picture(7));
    EXPECT_TRUE(nextOfferRefused(0));
}

// A slot image is a drag source too, but no ball: dropped onto itself or
// another open slot, it is not accepted.
TEST_F(RealDragTest, SlotImageDroppedOnASlotIsNotAccepted)
{
    start(seedWhereNextDrop(true));
    EXPECT_TRUE(dragAndDrop(ballImage("Img1"), ballImage("Img1")));
    EXPECT_TRUE(dragAndDrop(ballImage("Img1"), ballImage("Img2")));
    EXPECT_FALSE(table().isFixed(0));
    EXPECT_FALSE(table().isFixed(1));
    EXPECT_EQ(textLabel("lbF1")->caption(), QStringLiteral("おまかせ"));
    EXPECT_TRUE(prompt.events.isEmpty());
    EXPECT_TRUE(nextOfferRefused(0));
}

// No drag starts from the palette while a draw runs.
TEST_F(RealDragTest, PaletteIsLockedDuringADraw)
{
    bool tried = false, dragged = true;
    QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
        if (d != 2)
            return;
        tried = true;
        dragged = dragAndDrop(Form3->imgPic[9], ballImage("Img3"));
    });
    drawToTheEnd();
    EXPECT_TRUE(tried);
    EXPECT_FALSE(dragged);
    EXPECT_EQ(table().countFixed(), 0);

    // Afterwards the same drag works; no seed tells whether the draw left a
    // refusing value next, so a refused drop is made again, as a user would.
    for (int tries = 0; tries < 20 && !table().isFixed(2); ++tries) {
        EXPECT_TRUE(dragAndDrop(Form3->imgPic[9], ballImage("Img3")));
        waitUntilIdle();
    }
    EXPECT_EQ(table().FixedNumbers[2], 9);
}

// A press and release, on the spot or within the drag distance, is a click
// that runs no drag loop: the press and each move return at once, so keys and
// clicks after it are never held. It chooses the ball. A drag that drops is
// no click and leaves the choice alone.
TEST_F(RealDragTest, ClickRunsNoDragLoopAndChoosesTheBall)
{
    QWindow *palette = Form3->windowHandle();
    const int within = QApplication::startDragDistance() - 1;
    for (const QPoint moved : {QPoint(0, 0), QPoint(within, 0), QPoint(0, -within)}) {
        SCOPED_TRACE(testing::Message() << "moved " << moved.x() << "," << moved.y());
        state().chooseBall(0);
        const QPoint at = Form3->imgPic[7]->geometry().center();
        bool releasedByTheTimer = false;
        QTimer::singleShot(20, Form3, [&] {
            QTest::mouseRelease(palette, Qt::LeftButton, {}, at + moved);
            releasedByTheTimer = true;
        });
        QTest::mousePress(palette, Qt::LeftButton, {}, at);
        QTest::mouseMove(palette, at + moved);
        const bool returnedAtOnce = !releasedByTheTimer;
        ASSERT_TRUE(QTest::qWaitFor([&] { return releasedByTheTimer; }));
        EXPECT_TRUE(returnedAtOnce);
        EXPECT_EQ(state().chosenBall(), 7);
    }

    ASSERT_TRUE(dragAndDrop(Form3->imgPic[9], ballImage("Img3")));
    EXPECT_EQ(table().FixedNumbers[2], 9);
    EXPECT_EQ(state().chosenBall(), 7);

    // A second click straight after the drag chooses anew.
    QTest::mouseClick(palette, Qt::LeftButton, {}, Form3->imgPic[5]->geometry().center());
    EXPECT_EQ(state().chosenBall(), 5);

    // A click on an open slot places the chosen ball.
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, ballImage("Img2")->geometry().center());
    EXPECT_EQ(table().FixedNumbers[1], 5);
    EXPECT_EQ(state().chosenBall(), 0);
}

// The dragged ball's picture opens where the ball lies, however far the
// pointer has gone from the press when the drag starts, and follows it from
// there: its first frame shows the ball, not the palette beside it.
TEST_F(RealDragTest, DragPictureOpensOverTheBall)
{
    QWindow *palette = Form3->windowHandle();
    widgets::BallImage *ball = Form3->imgPic[9];
    const QRect lies(ball->mapToGlobal(QPoint(0, 0)), ball->size());
    const int distance = QApplication::startDragDistance();
    for (const QPoint travel : {QPoint(distance, 0), QPoint(0, -distance - 7), QPoint(-12, 14)}) {
        SCOPED_TRACE(testing::Message() << "travel " << travel.x() << "," << travel.y());
        const QPoint at = ball->geometry().center();
        QRect opened;
        bool released = false;
        QTimer::singleShot(20, Form3, [&] {
            for (QWindow *window : QGuiApplication::topLevelWindows())
                if (window->type() == Qt::ToolTip && window->isVisible())
                    opened = window->geometry();
            QTest::mouseRelease(palette, Qt::LeftButton, {}, at + travel);
            released = true;
        });
        QTest::mousePress(palette, Qt::LeftButton, {}, at);
        QTest::mouseMove(palette, at + travel);
        ASSERT_TRUE(QTest::qWaitFor([&] { return released; }));
        EXPECT_EQ(opened, lies) << "opened " << opened.width() << "x" << opened.height() << " at "
                                << opened.x() << "," << opened.y() << "; the ball lies at " << lies.x() << ","
                                << lies.y();
    }
}

// A press held on a slot image during a draw starts no drag loop, so the
// draw runs on at its pace while the button is down.
TEST_F(RealDragTest, PressOnASlotImageDoesNotHoldTheDraw)
{
    int shown = 0, shownAtPress = 0, shownWhileHeld = -1;
    bool held = false, pressReturnedWhileHeld = false;
    auto release = [&] {
        if (!held)
            return;
        held = false;
        shownWhileHeld = shown - shownAtPress;
        QTest::mouseRelease(ballImage("Img1"), Qt::LeftButton, {}, ballImage("Img1")->rect().center());
    };
    // Should the press start a drag loop after all, nothing is shown in it:
    // this lets go after a while.
    QTimer letGo;
    letGo.setSingleShot(true);
    QObject::connect(&letGo, &QTimer::timeout, Form1, release);
    QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
        ++shown;
        if (held && shown - shownAtPress >= 3)
            release();
        if (d != 2)
            return;
        held = true;
        shownAtPress = shown;
        letGo.start(1000);
        // A drag loop would return only after the release.
        QTest::mousePress(ballImage("Img1"), Qt::LeftButton, {}, ballImage("Img1")->rect().center());
        pressReturnedWhileHeld = held;
    });
    drawToTheEnd();
    EXPECT_TRUE(pressReturnedWhileHeld);
    EXPECT_EQ(shownWhileHeld, 3);
    EXPECT_EQ(shown, 50);
}
