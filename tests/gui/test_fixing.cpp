// Fixing numbers by hand: the palette, drops on the slots, the rules and the
// limit, releasing by double-click, the number-entry window, and draws that
// keep what was fixed.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "SpeechRecorder.h"

#include "runtime/AppInfo.h"

#include <QComboBox>
#include <QFrame>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

// Captions and messages are compared as whole strings, so the leading spaces in some of them
// count.
const QString kOpen = QStringLiteral("おまかせ");
const QString kFixed = QStringLiteral(" ドラッグ");
const QString kForbidden = QStringLiteral(" その番号は、ちょっと..  ダメ");
const QString kTooMany = QStringLiteral("そんなイッパイ固めたらダメ");
const QString kOutOfRange = QStringLiteral(" １～４３で指定して下さい");

// Everything a refusal must leave alone.
struct SlotState {
    // Copied straight from the table, flags and numbers apart: a released slot's leftover number
    // is compared as well. SlotBeingFixed is not held here, because a refused fix still moves it;
    // FiveFixesAtMost finds it at 6 after its refusals.
    std::array<std::uint8_t, 6> flags;
    std::array<std::int32_t, 6> numbers;
    QStringList captions;
    std::vector<QColor> squares;
    std::vector<QImage> images;
    // Member-wise comparison. QImage compares pixels, so two separately made copies of the same
    // ball are equal.
    bool operator==(const SlotState &) const = default;
};

SlotState slotState(const engine::DrawTable &table)
{
    SlotState state{table.FixedFlags, table.FixedNumbers, {}, {}, {}};
    for (int i = 0; i < 6; ++i) {
        state.captions << slotLabels()[i]->caption();
        state.squares.push_back(slotShapes()[i]->brushColor());
        state.images.push_back(slotImages()[i]->picture());
    }
    return state;
}

class FixingTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        showMain(seedWhereNextDropsPass(10));
        speech = std::make_unique<SpeechRecorder>();
    }
    void TearDown() override
    {
        speech.reset();
        FormsFixture::TearDown();
    }

    // The windows anew, seeded with `seed`, the main window shown.
    void restart(unsigned seed)
    {
        speech.reset();
        startForms(seed);
        Form1->show();
        speech = std::make_unique<SpeechRecorder>();
    }

    // Drops palette ball `ball` on slot `slot`; the test's seed decides
    // whether she refuses it.
    void drop(int slot, int ball) { Form1->ImgDragDrop(slotImages()[slot - 1], Form3->imgPic[ball]); }
    // As drop(), dropped again after each refusal, as a user would: for a
    // drop after a draw, whose random values no seed foretells.
    void dropPastRefusals(int slot, int ball)
    {
        for (int tries = 0; tries < 20; ++tries) {
            drop(slot, ball);
            if (state().activity() != Activity::Refusal)
                return;
            waitUntilIdle();
        }
        FAIL() << "refused 20 times";
    }

    SlotState slotState() { return ::slotState(table()); }
    const QImage &picture(int index) { return forms_->pictures().picture(index); }

    // Read from the window's own palette, so the expected colour follows the desktop's theme
    // instead of a fixed value.
    static QColor buttonFace() { return Form1->palette().color(QPalette::Button); }

    void expectFixed(int slot, int number)
    {
        const int i = slot - 1;
        EXPECT_TRUE(table().isFixed(i)) << "slot " << slot;
        EXPECT_EQ(table().FixedNumbers[i], number) << "slot " << slot;
        EXPECT_EQ(slotLabels()[i]->caption(), kFixed) << "slot " << slot;
        EXPECT_EQ(slotShapes()[i]->brushColor(), QColor(0, 0, 128)) << "slot " << slot;
        EXPECT_EQ(slotImages()[i]->picture(), picture(number)) << "slot " << slot;
    }

    void expectOpenAndBlank(int slot)
    {
        const int i = slot - 1;
        EXPECT_FALSE(table().isFixed(i)) << "slot " << slot;
        EXPECT_EQ(slotLabels()[i]->caption(), kOpen) << "slot " << slot;
        EXPECT_EQ(slotShapes()[i]->brushColor(), buttonFace()) << "slot " << slot;
        EXPECT_EQ(slotImages()[i]->picture(), picture(0)) << "slot " << slot;
    }

    std::unique_ptr<SpeechRecorder> speech;
};

} // namespace

TEST_F(FixingTest, PaletteHoldsTheBallsWhereDesigned)
{
    EXPECT_TRUE(Form3->isVisible());
    // Where it stands depends on the screen (checked on real screens end to
    // end); on this one, wholly on it, owned by the main window.
    EXPECT_TRUE(Form3->screen()->availableGeometry().contains(Form3->frameGeometry()));
    ASSERT_NE(Form3->windowHandle(), nullptr);
    EXPECT_EQ(Form3->windowHandle()->transientParent(), Form1->windowHandle());
    EXPECT_EQ(Form3->size(), QSize(250, 497));
    EXPECT_TRUE(Form3->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Form3->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(Form3->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(Form3->Bevel1->geometry(), QRect(1, -6, 247, 500));

    // Ten balls a column, a wider gap between the fifth and the sixth row.
    const std::vector<std::pair<int, QPoint>> places{{1, {8, 8}},      {5, {8, 200}},  {6, {8, 260}},
                                                     {10, {8, 452}},   {11, {56, 8}},  {27, {104, 308}},
                                                     {40, {152, 452}}, {41, {200, 8}}, {43, {200, 104}}};
    for (auto [n, place] : places)
        EXPECT_EQ(Form3->imgPic[n]->geometry(), QRect(place, QSize(38, 38))) << "ball " << n;
    for (int n = 1; n <= 43; ++n) {
        const auto *ball = Form3->imgPic[n];
        EXPECT_EQ(ball->objectName(), QStringLiteral("imgPic%1").arg(n, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(ball->picture(), picture(n)) << "ball " << n;
        EXPECT_EQ(ball->accessibleName(), QString::number(n));
        EXPECT_EQ(ball->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(ball->automaticDrag());
    }

    EXPECT_EQ(Form3->Panel1->geometry(), QRect(200, 152, 40, 339));
    QString text;
    for (const auto *label : Form3->PanelLabels) {
        text += label->caption();
        EXPECT_EQ(label->font().pixelSize(), 16);
    }
    EXPECT_EQ(text, QStringLiteral("あんたらの好きな数字、ドラッグしてや☆"));
    EXPECT_EQ(Form3->PanelLabels[10]->pos(), QPoint(19, 166)); // the comma sits to the right
    EXPECT_EQ(Form3->PanelLabels[18]->pos(), QPoint(7, 313));
}

// The palette copies the pictures once; a slot fixed later shows the new one.
TEST_F(FixingTest, PaletteKeepsThePicturesItGotFirst)
{
    const QImage builtIn = picture(7);
    QImage replaced(38, 38, QImage::Format_RGB32);
    replaced.fill(Qt::red);
    forms_->pictures().Pictures->at(7) = replaced;
    Form3->hide();
    Form3->show();
    EXPECT_EQ(Form3->imgPic[7]->picture(), builtIn);

    drop(3, 7);
    EXPECT_EQ(slotImages()[2]->picture(), replaced);
}

TEST_F(FixingTest, FixingAndReleasingChangeTheSlotsLooks)
{
    ASSERT_TRUE(fixByRules(3, 7));
    EXPECT_EQ(state().slotBeingFixed(), 3);
    expectFixed(3, 7);
    for (int slot : {1, 2, 4, 5, 6})
        expectOpenAndBlank(slot);
    // The number-entry window waits under the slot, unseen.
    EXPECT_EQ(Form2->pos(), Form1->pos() + QPoint(3 * 56 + 8 - 47, 12 + 108));
    EXPECT_TRUE(Form2->cbx1->currentText().isEmpty());
    EXPECT_EQ(Form2->Img1->picture(), picture(0));
    EXPECT_FALSE(Form2->isVisible());

    const QPoint form2Place = Form2->pos();
    ASSERT_TRUE(state().releaseSlot(2));
    expectOpenAndBlank(3);
    EXPECT_EQ(table().FixedNumbers[2], 7); // kept, meaningless without the flag
    EXPECT_EQ(Form2->pos(), form2Place);   // a release does not move it
    EXPECT_FALSE(state().releaseSlot(2));  // an open slot has nothing to release
    EXPECT_TRUE(prompt.events.isEmpty());
}

// The rule test comes before the limit; a release makes room again.
TEST_F(FixingTest, FiveFixesAtMost)
{
    for (int slot = 1; slot <= 5; ++slot)
        ASSERT_TRUE(fixByRules(slot, 10 + slot));
    const SlotState before = slotState();

    EXPECT_FALSE(fixByRules(6, 30));
    EXPECT_EQ(prompt.events,
              QStringList({QStringLiteral("beep:error"), QStringLiteral("message:") + kTooMany}));
    EXPECT_EQ(table().FixedCount, 5);
    EXPECT_EQ(Form2->pos(), Form1->pos() + QPoint(6 * 56 + 8 - 47, 12 + 108));
    EXPECT_EQ(slotState(), before);
    prompt.clear();

    EXPECT_FALSE(fixByRules(6, 15)); // not above slot 5's 15
    EXPECT_EQ(prompt.events,
              QStringList({QStringLiteral("beep:error"), QStringLiteral("message:") + kForbidden}));
    EXPECT_EQ(slotState(), before);
    EXPECT_EQ(state().slotBeingFixed(), 6);
    prompt.clear();

    ASSERT_TRUE(state().releaseSlot(1));
    EXPECT_TRUE(fixByRules(6, 30));
    expectFixed(6, 30);
    EXPECT_TRUE(prompt.events.isEmpty());
}

// The member asks about the slot in SlotBeingFixed; a released slot's old
// number no longer counts.
TEST_F(FixingTest, ReleasingWidensTheNeighboursRange)
{
    drop(1, 10);
    drop(3, 12);
    state().setSlotBeingFixed(2);
    EXPECT_TRUE(state().IsNumberAllowedAt(11));
    EXPECT_FALSE(state().IsNumberAllowedAt(12));
    EXPECT_FALSE(state().IsNumberAllowedAt(10));

    const SlotState before = slotState();
    drop(2, 13);
    EXPECT_EQ(prompt.messages, QStringList{kForbidden});
    EXPECT_EQ(slotState(), before);

    Form1->lbFnDblClick(textLabel("lbF3"));
    EXPECT_EQ(state().slotBeingFixed(), 3);
    // Slot 3 now, bounded by slot 1's 10 only.
    EXPECT_FALSE(state().IsNumberAllowedAt(11));
    EXPECT_TRUE(state().IsNumberAllowedAt(12));
    EXPECT_TRUE(state().IsNumberAllowedAt(40));
    EXPECT_FALSE(state().IsNumberAllowedAt(41));
    state().setSlotBeingFixed(2);
    EXPECT_TRUE(state().IsNumberAllowedAt(39));
    EXPECT_FALSE(state().IsNumberAllowedAt(40));
    drop(2, 39);
    expectFixed(2, 39);
}

// Each drop takes one random value: with the third value a refusal, the
// third drop is refused.
TEST_F(FixingTest, DropOfABallFixesIt)
{
    restart(seedWhereDrops({false, false, true}));
    drop(3, 7);
    expectFixed(3, 7);
    EXPECT_TRUE(prompt.events.isEmpty());
    EXPECT_TRUE(speech->panels.empty());
    EXPECT_TRUE(ballImage("Img3")->accessibleName().contains(QStringLiteral("7")));
    EXPECT_TRUE(ballImage("Img3")->accessibleName().contains(QStringLiteral("こてい")));

    drop(6, 43);
    expectFixed(6, 43);
    expectFixed(3, 7);

    Form1->lbFnDblClick(textLabel("lbF3"));
    expectOpenAndBlank(3);
    EXPECT_FALSE(ballImage("Img3")->accessibleName().contains(QStringLiteral("こてい")));

    drop(1, 1);
    EXPECT_EQ(speech->panels, std::vector<int>{7});
    EXPECT_FALSE(table().isFixed(0));
    waitUntilIdle();
}

// The refusal comes first, whatever the rules would say, and uses one value:
// the next drop meets the next value, which lets it pass.
TEST_F(FixingTest, RandomRefusalSaysSoAndChangesNothing)
{
    const unsigned seed = seedWhereDrops({true, false});
    for (int ball : {7, 1}) { // allowed at slot 3, and not
        SCOPED_TRACE(ball);
        restart(seed);
        prompt.clear();
        const SlotState before = slotState();
        Form1->ImgDragDrop(ballImage("Img3"), Form3->imgPic[ball]);
        EXPECT_EQ(prompt.events, QStringList{QStringLiteral("beep:warning")});
        EXPECT_EQ(speech->panels, std::vector<int>{7});
        EXPECT_EQ(state().activity(), Activity::Refusal);
        waitUntilIdle();
        EXPECT_FALSE(formQumboSpk->isVisible());
        EXPECT_EQ(slotState(), before);

        prompt.clear();
        Form1->ImgDragDrop(ballImage("Img3"), Form3->imgPic[ball]);
        EXPECT_EQ(speech->panels, std::vector<int>{7}); // no second refusal
        if (ball == 7)
            expectFixed(3, 7);
        else
            EXPECT_EQ(prompt.messages, QStringList{kForbidden});
    }
}

// Only palette balls are dropped: anything else does nothing at all, not even
// take a random value: the first real drop still meets the refusing one.
TEST_F(FixingTest, DropOfAnythingButABallIsIgnored)
{
    restart(seedWhereNextDrop(true));
    const SlotState before = slotState();
    const std::vector<QObject *> sources{nullptr, ballImage("Img3"), ballImage("Img1"),
                                         Form3,   Form2->Img1,       textLabel("lbF3")};
    for (QObject *source : sources) {
        Form1->ImgDragDrop(ballImage("Img3"), source);
        Form1->ImgDragDrop(ballImage("Img1"), source);
    }
    EXPECT_EQ(slotState(), before);
    EXPECT_TRUE(prompt.events.isEmpty());
    EXPECT_TRUE(speech->panels.empty());

    drop(3, 7);
    EXPECT_EQ(speech->panels, std::vector<int>{7});
    EXPECT_EQ(slotState(), before);
    waitUntilIdle();
}

TEST_F(FixingTest, DragOverAcceptsBallsOnOpenSlotsOnly)
{
    drop(2, 5);
    QMimeData ball, slot, text, files;
    ball.setData(QString::fromLatin1(runtime::kBallMimeType), "imgPic07");
    slot.setData(QStringLiteral("application/x-zawamori-slot"), "Img1");
    text.setText(QStringLiteral("imgPic07"));
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/07.bmp"))});
    struct Case {
        QObject *target;
        QObject *source;
        const QMimeData *mime;
        bool accepted;
    };
    const std::vector<Case> cases{
        {ballImage("Img3"), Form3->imgPic[7], &ball, true},
        {ballImage("Img6"), Form3->imgPic[43], &ball, true},
        {ballImage("Img2"), Form3->imgPic[7], &ball, false},  // fixed slot
        {ballImage("Img3"), ballImage("Img3"), &slot, false}, // a slot image, itself
        {ballImage("Img3"), ballImage("Img1"), &slot, false}, // another slot image
        {ballImage("Img3"), nullptr, &text, false},           // text from another program
        {ballImage("Img3"), nullptr, &files, false},          // files from another program
        {ballImage("Img3"), nullptr, &ball, false},           // our type, but not from the palette
        {ballImage("Img3"), Form3->imgPic[7], &text, false},  // a ball without its type
        {ballImage("Img3"), Form3->imgPic[7], nullptr, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Form1->ImgDragOver(cases[i].target, cases[i].source, cases[i].mime), cases[i].accepted)
            << "case " << i;

    // After a draw an open slot still reads "おまかせ" and accepts.
    drawToTheEnd();
    EXPECT_TRUE(Form1->ImgDragOver(ballImage("Img3"), Form3->imgPic[7], &ball));
    EXPECT_FALSE(Form1->ImgDragOver(ballImage("Img2"), Form3->imgPic[7], &ball));
}

// Double-clicks as the mouse makes them: an open slot's label does nothing,
// a fixed one's releases it.
TEST_F(FixingTest, DoubleClickOnTheLabelReleases)
{
    drop(4, 20);
    state().setSlotBeingFixed(1);
    QTest::mouseDClick(textLabel("lbF2"), Qt::LeftButton);
    EXPECT_EQ(state().slotBeingFixed(), 1);
    expectOpenAndBlank(2);

    QTest::mouseDClick(textLabel("lbF4"), Qt::LeftButton);
    expectOpenAndBlank(4);
    EXPECT_EQ(state().slotBeingFixed(), 4);
    EXPECT_TRUE(prompt.events.isEmpty());
}

// The draw locks the palette and the labels, keeps every fixed number in its
// slot, and leaves fixed and open slots usable afterwards.
TEST_F(FixingTest, DrawKeepsTheFixedNumbers)
{
    drop(2, 5);
    drop(4, 20);
    drop(6, 43);
    int shown = 0;
    bool paletteLocked = true, labelsLocked = true, releasedWhileDrawing = false;
    QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
        ++shown;
        EXPECT_EQ(table().result(1, d), 5);
        EXPECT_EQ(table().result(3, d), 20);
        EXPECT_EQ(table().result(5, d), 43);
        paletteLocked = paletteLocked && !Form3->isEnabled();
        for (const auto *label : slotLabels())
            labelsLocked = labelsLocked && !label->isEnabled();
        if (d == 3) {
            QTest::mouseDClick(textLabel("lbF4"), Qt::LeftButton);
            releasedWhileDrawing = !table().isFixed(3);
        }
    });
    drawToTheEnd();
    EXPECT_EQ(shown, 50);
    EXPECT_TRUE(paletteLocked);
    EXPECT_TRUE(labelsLocked);
    EXPECT_FALSE(releasedWhileDrawing);
    EXPECT_TRUE(Form3->isEnabled());

    expectFixed(2, 5);
    expectFixed(4, 20);
    expectFixed(6, 43);
    const int last = state().drawCount() - 1;
    for (int slot : {1, 3, 5}) {
        const int i = slot - 1;
        EXPECT_EQ(slotLabels()[i]->caption(), kOpen);
        EXPECT_EQ(slotShapes()[i]->brushColor(), buttonFace());
        EXPECT_EQ(slotImages()[i]->picture(), picture(table().result(i, last)));
    }

    // A ball dropped on a slot showing a drawn number replaces it; releases
    // show the blank ball again.
    const int drawnAtSlot3 = table().result(2, last);
    const int ball = drawnAtSlot3 == 10 ? 11 : 10;
    dropPastRefusals(3, ball);
    expectFixed(3, ball);
    QTest::mouseDClick(textLabel("lbF4"), Qt::LeftButton);
    expectOpenAndBlank(4);
    Form1->lbFnDblClick(textLabel("lbF3"));
    expectOpenAndBlank(3);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// The number-entry window is never opened, but its handlers work.
TEST_F(FixingTest, NumberEntryWindow)
{
    EXPECT_EQ(Form2->width(), 65);
    EXPECT_EQ(Form2->cbx1->count(), 43);
    EXPECT_EQ(Form2->cbx1->itemText(0), QStringLiteral(" 1"));
    EXPECT_EQ(Form2->cbx1->itemText(9), QStringLiteral("10"));

    drop(3, 20);
    state().setSlotBeingFixed(2); // 2..19 may stand here
    struct Case {
        const char16_t *text;
        const QString *message; // nullptr: accepted
        bool accepted;
    };
    const std::vector<Case> cases{
        {u" 7", nullptr, true},      {u"19", nullptr, true},      {u"0", &kOutOfRange, true},
        {u"44", &kOutOfRange, true}, {u"x", &kOutOfRange, true},  {u"", &kOutOfRange, true},
        {u"-7", &kOutOfRange, true}, {u"7x", &kOutOfRange, true}, {u"7 ", &kOutOfRange, true},
        {u"20", &kForbidden, false}, {u" 1", &kForbidden, false},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        prompt.clear();
        Form2->setResult(-1);
        Form2->Accepted = !c.accepted;
        Form2->cbx1->setEditText(text);
        Form2->Button1Click(Form2->Button1);
        EXPECT_EQ(Form2->Accepted, c.accepted) << text.toStdString();
        if (c.message) {
            EXPECT_EQ(prompt.events,
                      QStringList({QStringLiteral("beep:error"), QStringLiteral("message:") + *c.message}))
                << text.toStdString();
            EXPECT_EQ(Form2->result(), -1) << text.toStdString();
        } else {
            EXPECT_TRUE(prompt.events.isEmpty()) << text.toStdString();
            EXPECT_EQ(Form2->result(), QDialog::Accepted) << text.toStdString();
        }
    }
    Form2->Button2Click(Form2->Button2);
    EXPECT_EQ(Form2->result(), QDialog::Rejected);

    // The preview follows a number in range and ignores the rest.
    Form2->cbx1->setEditText(QStringLiteral(" 9"));
    EXPECT_EQ(Form2->Img1->picture(), picture(9));
    for (const char *text : {"44", "0", "x", ""}) {
        Form2->cbx1->setEditText(QString::fromLatin1(text));
        EXPECT_EQ(Form2->Img1->picture(), picture(9)) << text;
    }
    Form2->cbx1->setCurrentIndex(42);
    EXPECT_EQ(Form2->Img1->picture(), picture(43));
    EXPECT_FALSE(Form2->isVisible());
}
