// Fixing and releasing numbers with single clicks and with the keyboard, all
// through real mouse and key events. Every way in must end exactly as a drop
// on that slot, or a double-click on its label, ends.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "Grabs.h"
#include "SpeechRecorder.h"
#include "UserInput.h"

#include "runtime/AppInfo.h"

#include <QAccessible>
#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QColor kNavy(0, 0, 128);

// Everything a drop or a release can change, and everything it can say.
struct Outcome {
    std::array<std::uint8_t, 6> flags;
    std::array<std::int32_t, 6> numbers;
    QStringList captions;
    std::vector<QColor> squares;
    std::vector<QImage> images;
    QStringList accessibleNames;
    QStringList said;
    std::vector<int> panels;
    bool operator==(const Outcome &) const = default;
};

QAccessible::State accessibleState(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->state();
}

class FixingWithoutDragTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        showOnScreenGreeted();
        speech = std::make_unique<SpeechRecorder>();
    }
    void TearDown() override
    {
        speech.reset();
        FormsFixture::TearDown();
    }

    // A fresh start with `fixed` (slot, ball) fixed by drops; the next drop
    // is refused or not, and the one after it goes the other way.
    void prepare(const std::vector<std::pair<int, int>> &fixed, bool refused)
    {
        speech.reset();
        std::vector<bool> refusals(fixed.size(), false);
        refusals.push_back(refused);
        refusals.push_back(!refused);
        startForms(seedWhereDrops(refusals));
        showOnScreenGreeted(seed_);
        for (auto [slot, ball] : fixed) {
            Form1->ImgDragDrop(slotImages()[slot - 1], Form3->imgPic[ball]);
            ASSERT_TRUE(table().isFixed(slot - 1));
        }
        prompt.clear();
        speech = std::make_unique<SpeechRecorder>();
    }

    // Whether a ball offered now on an open slot is refused: after
    // prepare(), whether the way in took the next random value or not.
    bool nextOfferRefused()
    {
        waitUntilIdle();
        int open = 0;
        while (open < 6 && table().isFixed(open))
            ++open;
        EXPECT_LT(open, 6);
        state().offerBall(open, 43);
        const bool refused = state().activity() == Activity::Refusal;
        waitUntilIdle();
        return refused;
    }

    const QImage &picture(int index) { return forms_->pictures().picture(index); }

    Outcome outcome()
    {
        Outcome o{table().FixedFlags, table().FixedNumbers, {}, {}, {}, {}, prompt.events, speech->panels};
        for (int i = 0; i < 6; ++i) {
            o.captions << slotLabels()[i]->caption();
            o.squares.push_back(slotShapes()[i]->brushColor());
            o.images.push_back(slotImages()[i]->picture());
            o.accessibleNames << slotImages()[i]->accessibleName();
        }
        return o;
    }

    // What dragging ball `ball` onto slot `slot` would have done: a slot
    // that refuses the drag sees no drop at all.
    void dragAndDrop(int slot, int ball)
    {
        QMimeData mime;
        mime.setData(QString::fromLatin1(runtime::kBallMimeType), Form3->imgPic[ball]->objectName().toUtf8());
        if (Form1->ImgDragOver(slotImages()[slot - 1], Form3->imgPic[ball], &mime))
            Form1->ImgDragDrop(slotImages()[slot - 1], Form3->imgPic[ball]);
    }

    std::unique_ptr<SpeechRecorder> speech;
};

} // namespace

// Each way of placing a ball, against the drag and drop of the same ball on
// the same slot from the same state: the same slots, messages, mascot and
// random values.
TEST_F(FixingWithoutDragTest, PlacingEndsAsTheDropDoes)
{
    enum class Way { ClickThenClick, PaletteKey, ChooseByKeyThenClick };
    enum class Ends { Fixed, Refused, Forbidden, TooMany, Nothing };
    struct Case {
        const char *what;
        Way way;
        std::vector<std::pair<int, int>> fixedFirst;
        bool refused;
        int ball;
        int slot;
        Ends ends;
    };
    const QString forbidden = QStringLiteral("message: その番号は、ちょっと..  ダメ");
    const QString tooMany = QStringLiteral("message:そんなイッパイ固めたらダメ");
    const std::vector<Case> cases{
        {"click, click: open slot", Way::ClickThenClick, {}, false, 7, 3, Ends::Fixed},
        {"click, click: after a refusal", Way::ClickThenClick, {}, true, 7, 3, Ends::Refused},
        {"click, click: refused before the rules", Way::ClickThenClick, {{2, 20}}, true, 1, 3, Ends::Refused},
        {"click, click: forbidden number", Way::ClickThenClick, {{2, 20}}, false, 1, 3, Ends::Forbidden},
        {"click, click: fixed slot", Way::ClickThenClick, {{3, 20}}, false, 21, 3, Ends::Nothing},
        {"click, click: a sixth fix",
         Way::ClickThenClick,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
         false,
         30,
         6,
         Ends::TooMany},
        {"key: open slot", Way::PaletteKey, {}, false, 7, 3, Ends::Fixed},
        {"key: slot 6", Way::PaletteKey, {}, false, 43, 6, Ends::Fixed},
        {"key: refused", Way::PaletteKey, {}, true, 7, 3, Ends::Refused},
        {"key: forbidden number", Way::PaletteKey, {{4, 10}}, false, 8, 5, Ends::Forbidden},
        {"key: fixed slot", Way::PaletteKey, {{1, 5}}, true, 3, 1, Ends::Nothing},
        {"Space, then click on the slot", Way::ChooseByKeyThenClick, {}, false, 32, 4, Ends::Fixed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.fixedFirst, c.refused);
        dragAndDrop(c.slot, c.ball);
        const Outcome dropped = outcome();
        const bool refusedAfterDrop = nextOfferRefused();

        prepare(c.fixedFirst, c.refused);
        switch (c.way) {
        case Way::ClickThenClick:
            click(Form3->imgPic[c.ball]);
            ASSERT_EQ(state().chosenBall(), c.ball);
            click(slotImages()[c.slot - 1]);
            break;
        case Way::PaletteKey:
            focusBallByKeys(c.ball);
            press(Qt::Key_1 + c.slot - 1);
            break;
        case Way::ChooseByKeyThenClick:
            focusBallByKeys(c.ball);
            press(Qt::Key_Space);
            ASSERT_EQ(state().chosenBall(), c.ball);
            click(slotImages()[c.slot - 1]);
            break;
        }
        const Outcome placed = outcome();
        EXPECT_TRUE(placed == dropped);

        const int i = c.slot - 1;
        switch (c.ends) {
        case Ends::Fixed:
            EXPECT_EQ(table().FixedNumbers[i], c.ball);
            EXPECT_EQ(slotLabels()[i]->caption(), kFixedSlotCaption);
            EXPECT_EQ(slotShapes()[i]->brushColor(), kNavy);
            EXPECT_EQ(slotImages()[i]->picture(), picture(c.ball));
            EXPECT_TRUE(placed.said.isEmpty());
            break;
        case Ends::Refused:
            EXPECT_EQ(placed.said, QStringList{QStringLiteral("beep:warning")});
            EXPECT_EQ(placed.panels, std::vector<int>{7});
            break;
        case Ends::Forbidden:
            EXPECT_EQ(placed.said, QStringList({QStringLiteral("beep:error"), forbidden}));
            break;
        case Ends::TooMany:
            EXPECT_EQ(placed.said, QStringList({QStringLiteral("beep:error"), tooMany}));
            break;
        case Ends::Nothing:
            EXPECT_TRUE(placed.said.isEmpty());
            break;
        }
        if (c.ends != Ends::Fixed && c.ends != Ends::Nothing) {
            EXPECT_FALSE(table().isFixed(i));
        }
        // A placed ball has found its place; after a refusal it is still in hand.
        if (c.way != Way::PaletteKey) {
            EXPECT_EQ(state().chosenBall(), c.ends == Ends::Fixed ? 0 : c.ball);
        }
        // The same random values taken: none when nothing happened, else one.
        const bool refusedAfterPlacing = nextOfferRefused();
        EXPECT_EQ(refusedAfterPlacing, refusedAfterDrop);
        EXPECT_EQ(refusedAfterPlacing, c.ends == Ends::Nothing ? c.refused : !c.refused);
    }
}

// One ball at a time; the ball again, the palette's background, Esc, a draw
// and a reset let go of it. A click on a slot with none chosen does nothing.
TEST_F(FixingWithoutDragTest, ChoosingAndLettingGo)
{
    click(Form3->imgPic[7]);
    EXPECT_EQ(state().chosenBall(), 7);
    EXPECT_TRUE(Form3->imgPic[7]->isSelected());
    click(Form3->imgPic[9]);
    EXPECT_EQ(state().chosenBall(), 9);
    EXPECT_FALSE(Form3->imgPic[7]->isSelected());
    EXPECT_TRUE(Form3->imgPic[9]->isSelected());

    // A double-click chooses as a click does; its second press is no second click.
    QTest::mouseDClick(Form3->windowHandle(), Qt::LeftButton, {}, Form3->imgPic[5]->geometry().center());
    EXPECT_EQ(state().chosenBall(), 5);

    struct Case {
        const char *what;
        std::function<void()> letGo;
    };
    const std::vector<Case> cases{
        {"the chosen ball again", [] { click(Form3->imgPic[9]); }},
        {"the background between balls",
         [] {
             click(Form3, {51, 30});
         }},
        {"the background under the last balls",
         [] {
             click(Form3, {220, 148});
         }},
        {"the text panel", [] { click(Form3->PanelLabels[3]); }},
        {"Esc in the palette",
         [] {
             activate(Form3);
             Form3->imgPic[4]->setFocus();
             press(Qt::Key_Escape);
         }},
        {"a draw", [] { button("Button6")->click(); }},
        {"a reset", [] { button("Button2")->click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        state().chooseBall(0);
        click(Form3->imgPic[9]);
        ASSERT_EQ(state().chosenBall(), 9);
        c.letGo();
        EXPECT_EQ(state().chosenBall(), 0);
        EXPECT_FALSE(Form3->imgPic[9]->isSelected());
        waitUntilIdle(); // the draw runs to its end
    }

    Form1->Button2Click(button("Button2"));
    prompt.clear();
    const auto before = outcome();
    click(ballImage("Img2"));
    EXPECT_TRUE(outcome() == before);
}

// The main window's keys 1 to 6 release their slot as a double-click on its
// label does; on an open slot they do nothing. The focus stays where it was.
TEST_F(FixingWithoutDragTest, NumberKeysInTheMainWindowRelease)
{
    const auto prepareWithFocusOnReset = [this](const std::vector<std::pair<int, int>> &fixed) {
        prepare(fixed, false);
        activate(Form1);
        button("Button2")->setFocus();
    };
    struct Case {
        int slot;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case c : {Case{4, {}}, Case{2, Qt::KeypadModifier}, Case{6, {}}}) {
        SCOPED_TRACE(c.slot);
        prepareWithFocusOnReset({{2, 5}, {4, 20}, {6, 43}});
        QTest::mouseDClick(slotLabels()[c.slot - 1], Qt::LeftButton);
        const Outcome doubleClicked = outcome();
        const int slotBeingFixed = state().slotBeingFixed();

        prepareWithFocusOnReset({{2, 5}, {4, 20}, {6, 43}});
        press(Qt::Key_1 + c.slot - 1, c.modifiers);
        EXPECT_TRUE(outcome() == doubleClicked);
        EXPECT_FALSE(table().isFixed(c.slot - 1));
        EXPECT_EQ(slotImages()[c.slot - 1]->picture(), picture(0));
        EXPECT_EQ(state().slotBeingFixed(), slotBeingFixed);
        EXPECT_EQ(QApplication::focusWidget(), button("Button2"));
    }

    prepareWithFocusOnReset({{2, 5}});
    state().setSlotBeingFixed(2);
    const Outcome before = outcome();
    press(Qt::Key_3);
    EXPECT_TRUE(outcome() == before);
    EXPECT_EQ(state().slotBeingFixed(), 2);
}

// F6 goes to the palette, onto the ball that had the focus last (ball 1 at
// first), and back; the arrows follow the grid of ten a column.
TEST_F(FixingWithoutDragTest, F6AndTheArrows)
{
    activate(Form1);
    button("Button6")->setFocus();
    press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    EXPECT_EQ(QApplication::focusWidget(), Form3->imgPic[1]);

    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    const std::vector<Case> moves{
        {1, Qt::Key_Down, 2},    {5, Qt::Key_Down, 6},    {10, Qt::Key_Down, 10},  {1, Qt::Key_Up, 1},
        {12, Qt::Key_Up, 11},    {1, Qt::Key_Left, 1},    {15, Qt::Key_Left, 5},   {5, Qt::Key_Right, 15},
        {33, Qt::Key_Right, 43}, {40, Qt::Key_Right, 43}, {31, Qt::Key_Right, 41}, {43, Qt::Key_Down, 43},
        {43, Qt::Key_Right, 43}, {42, Qt::Key_Left, 32},
    };
    for (const Case &m : moves) {
        Form3->imgPic[m.from]->setFocus();
        press(m.key);
        EXPECT_EQ(Form3->focusedBall(), m.to)
            << m.from << " " << QKeySequence(m.key).toString().toStdString();
    }

    Form3->imgPic[27]->setFocus();
    press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), button("Button6"));
    press(Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    EXPECT_EQ(QApplication::focusWidget(), Form3->imgPic[27]);
}

// While a draw runs nothing of this works, and nothing is left to happen
// after it.
TEST_F(FixingWithoutDragTest, NothingHappensDuringADraw)
{
    prepare({{4, 20}}, false);
    activate(Form1);
    bool tried = false;
    QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
        if (d != 2)
            return;
        tried = true;
        activate(Form1);
        click(Form3->imgPic[7]);
        click(ballImage("Img3"));
        press(Qt::Key_4); // release slot 4?
        press(Qt::Key_F6);
        QTest::keyClick(Form3->imgPic[7], Qt::Key_3); // place ball 7?
        QTest::keyClick(Form3->imgPic[7], Qt::Key_Space);
        EXPECT_FALSE(Form3->isActiveWindow());
        EXPECT_EQ(QApplication::focusWidget(), button("Button2"));
    });
    drawToTheEnd();
    EXPECT_TRUE(tried);
    EXPECT_EQ(state().chosenBall(), 0);
    EXPECT_EQ(table().countFixed(), 1);
    EXPECT_EQ(table().FixedNumbers[3], 20);
    EXPECT_EQ(slotLabels()[3]->caption(), kFixedSlotCaption);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// Screen readers hear which ball has the focus and that it is chosen; the
// grab shows the navy ring round the chosen ball and the dashed white ring
// round the focused one.
TEST_F(FixingWithoutDragTest, RingsAndWhatScreenReadersHear)
{
    focusBallByKeys(8);
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    ASSERT_EQ(state().chosenBall(), 8);
    ASSERT_EQ(Form3->focusedBall(), 9);

    QAccessibleInterface *chosen = QAccessible::queryAccessibleInterface(Form3->imgPic[8]);
    EXPECT_EQ(chosen->role(), QAccessible::ListItem);
    EXPECT_EQ(chosen->text(QAccessible::Name), QStringLiteral("8"));
    EXPECT_TRUE(accessibleState(Form3->imgPic[8]).selectable);
    EXPECT_TRUE(accessibleState(Form3->imgPic[8]).selected);
    EXPECT_FALSE(accessibleState(Form3->imgPic[8]).focused);
    EXPECT_TRUE(accessibleState(Form3->imgPic[9]).focused);
    EXPECT_FALSE(accessibleState(Form3->imgPic[9]).selected);
    // The slots keep the accessible role they had.
    EXPECT_NE(QAccessible::queryAccessibleInterface(ballImage("Img1"))->role(), QAccessible::ListItem);

    const QImage shot = Form3->grab().toImage();
    keepGrab(shot, QStringLiteral("palette-rings.png"));
    const QRect eight = Form3->imgPic[8]->geometry();
    const QRect nine = Form3->imgPic[9]->geometry();
    for (const QPoint p :
         {eight.topLeft() - QPoint(1, 1), eight.bottomRight() + QPoint(2, 2),
          QPoint(eight.left() - 2, eight.center().y()), QPoint(eight.center().x(), eight.top() - 1)})
        EXPECT_EQ(shot.pixelColor(p), kNavy) << p.x() << "," << p.y();
    EXPECT_EQ(shot.pixelColor(eight.left() - 3, eight.center().y()), kNavy);
    EXPECT_EQ(shot.pixelColor(eight.left() - 4, eight.center().y()), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(nine.left() - 2, nine.center().y()), QColor(0, 128, 0)); // no navy round 9
    int white = 0;
    for (int y = nine.top() - 5; y <= nine.bottom() + 5; ++y)
        white += shot.pixelColor(nine.left() - 5, y) == QColor(Qt::white);
    EXPECT_GT(white, 10);                                                                // dashed: white, and
    EXPECT_LT(white, nine.height() + 10);                                                // gaps
    EXPECT_EQ(shot.pixelColor(eight.left() - 5, eight.center().y()), QColor(0, 128, 0)); // no focus round 8

    press(Qt::Key_Escape);
    EXPECT_FALSE(accessibleState(Form3->imgPic[8]).selected);
    const QImage cleared = Form3->grab().toImage();
    EXPECT_EQ(cleared.pixelColor(eight.left() - 1, eight.center().y()), QColor(0, 128, 0));

    // The focus ring is the keyboard's: the mouse hides it, a key shows it again.
    const QPoint focusLeft(nine.left() - 5, nine.top() - 4);
    ASSERT_EQ(cleared.pixelColor(focusLeft), QColor(Qt::white));
    click(Form3->imgPic[20]);
    ASSERT_EQ(Form3->focusedBall(), 9);
    EXPECT_EQ(Form3->grab().toImage().pixelColor(focusLeft), QColor(0, 128, 0));
    press(Qt::Key_Up);
    EXPECT_EQ(Form3->grab().toImage().pixelColor(focusLeft - QPoint(0, 48)), QColor(Qt::white));
}
