// Drags through Qt's own drag loop: the press on a ball starts it, moves and
// the release are sent from a timer while the loop runs. Needs a platform
// with a real drag loop (minimal), not offscreen.
#include "DropSeeds.h"
#include "FormsFixture.h"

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

    // Presses `from`, then, from a timer, moves over `to` in a few steps and
    // releases there. True when the press ran a drag loop that the release
    // ended; the drop has been handled by the time this returns.
    static bool dragAndDrop(QWidget *from, QWidget *to)
    {
        auto released = std::make_shared<bool>(false);
        QTimer::singleShot(20, to, [from, to, released] {
            QTest::mouseMove(from, from->rect().center() + QPoint(3, 3));
            for (int step = 1; step <= 3; ++step)
                QTest::mouseMove(to, to->rect().center() + QPoint(step - 3, step - 3));
            QTest::mouseRelease(to, Qt::LeftButton, {}, to->rect().center());
            *released = true;
        });
        QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
        const bool ranLoop = *released;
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

// A slot image is a drag source too, but no ball: a plain click on an open
// slot drops it onto itself, which the slot does not accept.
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

// A press and release on the spot is a click, though the drag loop that the
// press starts swallows the release: it chooses the ball. A drag that drops
// is no click and leaves the choice alone.
TEST_F(RealDragTest, PressAndReleaseOnTheSpotChoosesTheBall)
{
    QWindow *palette = Form3->windowHandle();
    const QPoint at = Form3->imgPic[7]->geometry().center();
    bool releasedInsideTheLoop = false;
    QTimer::singleShot(20, Form3, [&] {
        QTest::mouseRelease(palette, Qt::LeftButton, {}, at);
        releasedInsideTheLoop = true;
    });
    QTest::mousePress(palette, Qt::LeftButton, {}, at);
    QTest::qWait(40);
    ASSERT_TRUE(releasedInsideTheLoop);
    EXPECT_EQ(state().chosenBall(), 7);

    ASSERT_TRUE(dragAndDrop(Form3->imgPic[9], ballImage("Img3")));
    EXPECT_EQ(table().FixedNumbers[2], 9);
    EXPECT_EQ(state().chosenBall(), 7);

    // The slot image starts a drag loop of its own; a click on it places.
    QTimer::singleShot(20, Form1, [&] {
        QTest::mouseRelease(Form1->windowHandle(), Qt::LeftButton, {},
                            ballImage("Img2")->geometry().center());
    });
    QTest::mousePress(Form1->windowHandle(), Qt::LeftButton, {}, ballImage("Img2")->geometry().center());
    QTest::qWait(40);
    EXPECT_EQ(table().FixedNumbers[1], 7);
    EXPECT_EQ(state().chosenBall(), 0);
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
