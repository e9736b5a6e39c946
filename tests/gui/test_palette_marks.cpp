// Marks on the palette's balls, as a user makes them: the ball's menu by a
// right-click or the Menu key, Insert and Delete under the keyboard's ring;
// what the ball shows and is called, what is said, and the draws after.
#include "FormsFixture.h"
#include "NoticesShown.h"
#include "UserInput.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using CornerMark = widgets::BallImage::CornerMark;

class PaletteMarksTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        showOnScreenGreeted();
        notices = std::make_unique<NoticesShown>();
    }
    void TearDown() override
    {
        notices.reset();
        FormsFixture::TearDown();
    }

    // A right-click on ball n, then the menu's item by its access key.
    void chooseFromBallMenu(int n, Qt::Key accessKey)
    {
        bool answered = false;
        QTimer::singleShot(0, Form3, [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            EXPECT_EQ(menu->objectName(), QStringLiteral("ballMenu"));
            QTest::keyClick(menu, accessKey);
            answered = true;
        });
        widgets::BallImage *ball = Form3->imgPic[n];
        const QPoint at = ball->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, ball->mapToGlobal(at));
        QApplication::sendEvent(ball, &rightClick);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }));
    }

    std::unique_ptr<NoticesShown> notices;
};

// The menu marks a ball, and again unmarks it; the ball shows its mark in
// its corner and is named with it, and each change is said.
TEST_F(PaletteMarksTest, TheBallMenuMarksAndUnmarks)
{
    chooseFromBallMenu(7, Qt::Key_I);
    EXPECT_EQ(state().markOf(7), Mark::Include);
    EXPECT_EQ(Form3->imgPic[7]->cornerMark(), CornerMark::Tick);
    EXPECT_EQ(Form3->imgPic[7]->accessibleName(), QStringLiteral("7 かならず いれる"));

    chooseFromBallMenu(13, Qt::Key_X);
    EXPECT_EQ(state().markOf(13), Mark::Exclude);
    EXPECT_EQ(Form3->imgPic[13]->cornerMark(), CornerMark::Cross);
    EXPECT_EQ(Form3->imgPic[13]->accessibleName(), QStringLiteral("13 いれない"));

    // Chosen again, the checked item takes the mark away.
    chooseFromBallMenu(7, Qt::Key_I);
    EXPECT_EQ(state().markOf(7), Mark::None);
    EXPECT_EQ(Form3->imgPic[7]->cornerMark(), CornerMark::None);
    EXPECT_EQ(Form3->imgPic[7]->accessibleName(), QStringLiteral("7"));

    chooseFromBallMenu(20, Qt::Key_C);
    EXPECT_EQ(state().markOf(13), Mark::None);
    EXPECT_EQ(Form3->imgPic[13]->cornerMark(), CornerMark::None);
    EXPECT_EQ(notices->said, (std::vector<QString>{QStringLiteral("7 かならず いれる"), QStringLiteral("13 いれない"),
                                                   QStringLiteral("7 しるし なし"),
                                                   QStringLiteral("しるしを ぜんぶ けしました")}));
}

// Insert and Delete mark the ball under the keyboard's ring; a mark that
// would leave no line is refused in her words and changes nothing.
TEST_F(PaletteMarksTest, KeysMarkTheFocusedBall)
{
    focusBallByKeys(7);
    press(Qt::Key_Insert);
    EXPECT_EQ(state().markOf(7), Mark::Include);
    press(Qt::Key_Delete);
    EXPECT_EQ(state().markOf(7), Mark::Exclude);
    press(Qt::Key_Delete);
    EXPECT_EQ(state().markOf(7), Mark::None);

    for (int n = 1; n <= 6; ++n)
        ASSERT_TRUE(state().setMark(n, Mark::Include));
    prompt.clear();
    press(Qt::Key_Insert);
    EXPECT_EQ(state().markOf(7), Mark::None);
    EXPECT_EQ(Form3->imgPic[7]->cornerMark(), CornerMark::None);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("6つに収まらへん")));
}

// A draw after marking keeps the marks: the pick holds 7 and not 13, and
// the marks stay through the reset, as a favourite does from slip to slip.
TEST_F(PaletteMarksTest, DrawsKeepTheMarksAndTheResetKeepsThem)
{
    chooseFromBallMenu(7, Qt::Key_I);
    chooseFromBallMenu(13, Qt::Key_X);
    for (int run = 0; run < 3; ++run) {
        drawToTheEnd();
        std::array<int, 6> pick{};
        for (int p = 0; p < 6; ++p)
            pick[p] = table().result(p, state().drawCount() - 1);
        EXPECT_NE(std::find(pick.begin(), pick.end(), 7), pick.end());
        EXPECT_EQ(std::find(pick.begin(), pick.end(), 13), pick.end());
    }
    click(button("Button2"));
    EXPECT_EQ(state().markOf(7), Mark::Include);
    EXPECT_EQ(Form3->imgPic[13]->cornerMark(), CornerMark::Cross);
}

} // namespace
