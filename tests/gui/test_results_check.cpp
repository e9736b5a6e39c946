// The card checked against a draw's result, as a user checks it: five known
// lines on the card, the result typed into the view or read from a file, the
// tiers shown and heard, her remark on the best, and faults refused in place.
#include "FormsFixture.h"
#include "Grabs.h"
#include "NoticesShown.h"
#include "RecordingMascot.h"
#include "UserInput.h"

#include "forms/Forms.h"
#include "forms/Phrasebook.h"
#include "forms/card/CardLineField.h"
#include "forms/card/CardWindow.h"
#include "forms/check/ResultsCheckView.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

using Ring = CardLineField::Ring;

class ResultsCheckTest : public FormsFixture {
protected:
    Mascot *mascot() override { return &recording; }
    void SetUp() override
    {
        FormsFixture::SetUp();
        showOnScreenGreeted();
        notices = std::make_unique<NoticesShown>();
        activate(Form1);
        press(Qt::Key_F7);
        card = forms_->card();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
    }
    void TearDown() override
    {
        notices.reset();
        FormsFixture::TearDown();
    }

    // Lines that fare differently against 3 11 19 25 33 41, bonus 7.
    void writeKnownLines()
    {
        const engine::Line lines[] = {{3, 11, 19, 25, 33, 41},
                                      {3, 7, 11, 19, 25, 33},
                                      {3, 11, 19, 25, 40, 42},
                                      {1, 2, 3, 4, 11, 19},
                                      {1, 2, 4, 5, 7, 8}};
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(state().writeCardLine(i, lines[i]));
    }
    ResultsCheckView *openView()
    {
        click(card->findChild<QPushButton *>(QStringLiteral("checkResults")));
        ResultsCheckView *view = card->checkView();
        EXPECT_NE(view, nullptr);
        if (view) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        }
        return view;
    }
    QString verdictShown(int line)
    {
        return card->findChild<QLabel *>(QStringLiteral("verdict%1").arg(QChar(u'A' + line)))->text();
    }

    RecordingMascot recording;
    std::unique_ptr<NoticesShown> notices;
    CardWindow *card = nullptr;
};

// By keys alone: each field in turn by Tab, digits of either width, Enter.
// Every line shows its tier with its matches ringed, the bonus only where it
// makes a 2等; she comments on the best tier, and a screen reader hears each
// line's tier after her words.
TEST_F(ResultsCheckTest, ATypedInResultGivesEveryLineItsTier)
{
    writeKnownLines();
    ResultsCheckView *view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), view->numberField(0));
    const QString typed[] = {QStringLiteral("３"), QStringLiteral("11"), QStringLiteral("１9"),
                             QStringLiteral("25"), QStringLiteral("33"), QStringLiteral("41"),
                             QStringLiteral("7")};
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(QApplication::focusWidget(), view->numberField(i)) << i;
        typeText(typed[i]);
        if (i < 6)
            press(Qt::Key_Tab);
    }
    keepGrab(view->grab().toImage(), QStringLiteral("results-check-typed.png"));
    recording.appearances.clear();
    // She reacts once the card has the keyboard back: before, a screen
    // reader following the keyboard there would cut her words off.
    QObject watcher;
    QWidget *activeAtCheck = nullptr;
    QObject::connect(&state(), &DrawState::cardChecked, &watcher,
                     [&activeAtCheck] { activeAtCheck = QApplication::activeWindow(); });
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recording.appearances.isEmpty(); }));
    EXPECT_EQ(activeAtCheck, card);
    waitUntilIdle();
    keepGrab(card->grab().toImage(), QStringLiteral("card-verdicts.png"));

    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(becomesActive(card));
    const QString expected[] = {QStringLiteral("1等"), QStringLiteral("2等"), QStringLiteral("4等"),
                                QStringLiteral("5等"), QStringLiteral("はずれ")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(verdictShown(i), expected[i]) << i;
    using R = Ring;
    EXPECT_EQ(card->lineField(0)->rings(),
              (std::array<R, 6>{R::Matched, R::Matched, R::Matched, R::Matched, R::Matched, R::Matched}));
    EXPECT_EQ(card->lineField(1)->rings(),
              (std::array<R, 6>{R::Matched, R::Bonus, R::Matched, R::Matched, R::Matched, R::Matched}));
    EXPECT_EQ(card->lineField(4)->rings(), (std::array<R, 6>{}));
    EXPECT_EQ(card->lineField(2)->accessibleName(),
              QStringLiteral("A 3、11、19、25、40、42。よんとう").replace(0, 1, "C"));
    ASSERT_EQ(recording.appearances.size(), 1);
    EXPECT_EQ(recording.appearances[0],
              QStringLiteral("say:%1:A いっとう。B にとう。C よんとう。D ごとう。E はずれ。あたり 4くち")
                  .arg(static_cast<int>(Message::FirstPrize)));

    // A line written anew loses its tier.
    ASSERT_TRUE(state().writeCardLine(4, {10, 20, 30, 31, 32, 43}));
    EXPECT_EQ(verdictShown(4), QString());
    EXPECT_EQ(verdictShown(0), QStringLiteral("1等"));
}

// A number out of range, a repeat or a letter is refused as it is typed,
// with the reason beside it; Enter checks nothing until all seven are valid.
TEST_F(ResultsCheckTest, FaultsAreRefusedAsTheyAreTypedAndNothingIsChecked)
{
    writeKnownLines();
    ResultsCheckView *view = openView();
    ASSERT_NE(view, nullptr);
    auto *fault = view->findChild<QLabel *>(QStringLiteral("fault"));
    struct Case {
        int field;
        QString typed;
        QString shown;
        QString heard;
    };
    const Case cases[] = {
        {2, QStringLiteral("44"), QStringLiteral("本数字3 の 44 は 1～43 の外です"),
         QStringLiteral("ほんすうじ 3 の 44 は 1から43の そとです")},
        {1, QStringLiteral("５"), QStringLiteral("本数字2 の 5 はほかの数字と同じです"),
         QStringLiteral("ほんすうじ 2 の 5 は ほかと おなじです")},
        {6, QStringLiteral("x"), QStringLiteral("ボーナス数字 は数字ではありません"),
         QStringLiteral("ボーナスすうじ は すうじでは ありません")},
    };
    view->numberField(0)->setFocus();
    typeText(QStringLiteral("5"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        view->numberField(c.field)->setFocus();
        view->numberField(c.field)->clear();
        typeText(c.typed);
        EXPECT_EQ(fault->text(), c.shown);
        EXPECT_EQ(notices->said.back(), c.heard);
        recording.appearances.clear();
        press(Qt::Key_Return);
        EXPECT_TRUE(recording.appearances.isEmpty());
        EXPECT_TRUE(view->isVisible());
        EXPECT_FALSE(state().hasVerdicts());
        view->numberField(c.field)->clear();
    }
    // A first digit that a second may turn into another number is no repeat
    // yet: 1 beside a 12 being typed says nothing, a 1 left behind does.
    view->numberField(3)->setFocus();
    typeText(QStringLiteral("1"));
    view->numberField(4)->setFocus();
    notices->said.clear();
    typeText(QStringLiteral("12"));
    EXPECT_TRUE(notices->said.empty());
    EXPECT_TRUE(fault->text().isEmpty());
    view->numberField(4)->clear();
    typeText(QStringLiteral("1"));
    EXPECT_TRUE(notices->said.empty());
    press(Qt::Key_Tab);
    EXPECT_EQ(fault->text(), QStringLiteral("本数字5 の 1 はほかの数字と同じです"));
    view->numberField(3)->clear();
    view->numberField(4)->clear();

    // Empty fields: Enter says what is missing and goes to the first.
    press(Qt::Key_Return);
    EXPECT_EQ(notices->said.back(), phrase::resultIncomplete());
    EXPECT_EQ(QApplication::focusWidget(), view->numberField(1));
    EXPECT_FALSE(state().hasVerdicts());
    // Esc closes the view; the card stays.
    press(Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(card->isVisible());
}

// The bank's file of one draw fills the seven fields and shows the draw;
// its payouts give each winning line its amount and the card its total. A
// table offers its draws, the latest first.
TEST_F(ResultsCheckTest, AResultsFileFillsTheFieldsAndGivesThePayouts)
{
    writeKnownLines();
    ASSERT_TRUE(state().clearCardLine(0)); // the file's 1等 has no payout
    ResultsCheckView *view = openView();
    ASSERT_NE(view, nullptr);
    prompt.fileAnswers = {QStringLiteral(ZAWAMORI_TEST_DATA "/results-corpus/good-per-draw.txt")};
    click(view->findChild<QPushButton *>(QStringLiteral("fromFile")));
    const QString filled[] = {"3", "11", "19", "25", "33", "41", "7"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(view->numberField(i)->text(), filled[i]) << i;
    EXPECT_TRUE(view->findChild<QLabel *>(QStringLiteral("drawShown"))
                    ->text()
                    .startsWith(QStringLiteral("第1801回")));
    EXPECT_EQ(notices->said.back(), phrase::resultRead(1801));
    EXPECT_EQ(QApplication::focusWidget(), view->findChild<QPushButton *>(QStringLiteral("check")));
    view->numberField(0)->setFocus();
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().hasVerdicts(); }));
    waitUntilIdle();
    EXPECT_EQ(verdictShown(1), QStringLiteral("2等 12,345,600円"));
    EXPECT_EQ(verdictShown(2), QStringLiteral("4等 6,800円"));
    EXPECT_EQ(verdictShown(3), QStringLiteral("5等 1,000円"));
    EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("prizeTotal"))->text(),
              QStringLiteral("当せん金 12,353,400円"));
    keepGrab(card->grab().toImage(), QStringLiteral("card-payouts.png"));
    EXPECT_TRUE(recording.appearances.back().endsWith(QStringLiteral("ごうけい 12,353,400えん")));

    openView();
    prompt.fileAnswers = {QStringLiteral(ZAWAMORI_TEST_DATA "/results-corpus/good-table-numbered.csv")};
    click(view->findChild<QPushButton *>(QStringLiteral("fromFile")));
    auto *choice = view->findChild<QComboBox *>(QStringLiteral("drawChoice"));
    ASSERT_TRUE(choice->isVisible());
    ASSERT_EQ(choice->count(), 2);
    EXPECT_TRUE(choice->itemText(0).startsWith(QStringLiteral("第2回")));
    EXPECT_EQ(view->numberField(0)->text(), QStringLiteral("1"));
    choice->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(view->numberField(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(view->numberField(6)->text(), QStringLiteral("39"));
    keepGrab(view->grab().toImage(), QStringLiteral("results-check-table.png"));
}

// The card was placed beside the other windows for the size it opened with:
// the largest amounts a line and the card can show fit in that size, so it
// never grows under a window beside it.
TEST_F(ResultsCheckTest, TheLargestAmountsFitTheCardAsItOpened)
{
    const int openedWidth = card->frameGeometry().width();
    const engine::Line lines[] = {{3, 11, 19, 25, 33, 41},
                                  {3, 7, 11, 19, 25, 33},
                                  {3, 11, 19, 25, 33, 42},
                                  {3, 11, 19, 25, 40, 42},
                                  {1, 2, 3, 4, 11, 19}};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(state().writeCardLine(i, lines[i]));
    std::array<results::TierPayout, 5> payouts{};
    payouts.fill({results::PayoutKind::Yen, 999'999'999});
    ASSERT_TRUE(state().checkCard({3, 11, 19, 25, 33, 41}, 7, payouts));
    waitUntilIdle();
    EXPECT_EQ(verdictShown(0), QStringLiteral("1等 999,999,999円"));
    EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("prizeTotal"))->text(),
              QStringLiteral("当せん金 4,999,999,995円"));
    keepGrab(card->grab().toImage(), QStringLiteral("card-largest-amounts.png"));
    EXPECT_EQ(card->frameGeometry().width(), openedWidth);
}

// Return and keypad Enter press the focused button of the card and of the
// view, and only that one: 取消 empties its line, 当せん確認… opens the
// view, ファイルから… asks for a file and 閉じる closes the view.
TEST_F(ResultsCheckTest, ReturnAndKeypadEnterPressTheFocusedButton)
{
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        const int key = modifiers == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
        SCOPED_TRACE(key == Qt::Key_Enter ? "keypad Enter" : "Return");
        writeKnownLines();
        activate(card);
        card->findChild<QPushButton *>(QStringLiteral("clearB"))->setFocus();
        press(key, modifiers);
        EXPECT_FALSE(state().card().isFilled(1));
        EXPECT_TRUE(state().card().isFilled(0));

        card->findChild<QPushButton *>(QStringLiteral("checkResults"))->setFocus();
        press(key, modifiers);
        ResultsCheckView *view = card->checkView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        ASSERT_TRUE(becomesActive(view));

        prompt.clear();
        view->findChild<QPushButton *>(QStringLiteral("fromFile"))->setFocus();
        press(key, modifiers);
        EXPECT_EQ(prompt.fileDialogTitles.size(), 1);
        EXPECT_TRUE(prompt.messages.isEmpty());
        EXPECT_FALSE(state().hasVerdicts());

        view->findChild<QPushButton *>(QStringLiteral("close"))->setFocus();
        press(key, modifiers);
        EXPECT_FALSE(view->isVisible());
        EXPECT_FALSE(state().hasVerdicts());
        for (int i = 0; i < 5; ++i)
            state().clearCardLine(i);
    }
}

// A file that is not a results file, or not a file at all, is refused with
// its name and what is wrong; nothing in the view or the card changes.
TEST_F(ResultsCheckTest, ABadFileChangesNothing)
{
    writeKnownLines();
    ResultsCheckView *view = openView();
    ASSERT_NE(view, nullptr);
    view->numberField(0)->setFocus();
    typeText(QStringLiteral("9"));
    QTemporaryDir dir;
    const QString notResults = dir.filePath(QStringLiteral("メモ.txt"));
    {
        QFile file(notResults);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("買い物: たまご, 牛乳\n");
    }
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString zeros = dir.filePath(QStringLiteral("zeros.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    // The bank's file in Shift_JIS, cut after the first byte of a two-byte
    // character.
    const QString cut = dir.filePath(QStringLiteral("cut.txt"));
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x91\xe6"
                   "1801\x89\xf1\n\x96\x7b\x90\x94\x8e\x9a,03,11,19,25,33,41,\x83");
    }
    for (const QString &path : {notResults, fifo, zeros, cut,
                                QStringLiteral(ZAWAMORI_TEST_DATA "/results-corpus/bad-repeated.csv")}) {
        SCOPED_TRACE(path.toStdString());
        prompt.clear();
        prompt.fileAnswers = {path};
        click(view->findChild<QPushButton *>(QStringLiteral("fromFile")));
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(QFileInfo(path).fileName()))
            << prompt.messages[0].toStdString();
        EXPECT_EQ(view->numberField(0)->text(), QStringLiteral("9"));
        EXPECT_TRUE(view->numberField(1)->text().isEmpty());
        EXPECT_FALSE(state().hasVerdicts());
    }
}

// What a screen reader says of each control Tab reaches on the card and in
// the view, and of the two windows: the control's own name, not that of a
// label beside it, and its description, all in kana, which the Japanese
// voice reads; a kanji it spells out as a foreign letter. Checked with the
// lines' tiers in their names.
TEST_F(ResultsCheckTest, EveryControlIsHeardByItsOwnNameInKana)
{
    writeKnownLines();
    ResultsCheckView *view = openView();
    ASSERT_NE(view, nullptr);
    const QString result[] = {"3", "11", "19", "25", "33", "41", "7"};
    for (int i = 0; i < 7; ++i)
        view->numberField(i)->setText(result[i]);
    view->check();
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().hasVerdicts(); }));
    waitUntilIdle();

    const QRegularExpression kanji(QStringLiteral("[\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}]"));
    int controls = 0;
    for (QWidget *window : {static_cast<QWidget *>(card), static_cast<QWidget *>(view)}) {
        QList<QWidget *> heard = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        heard.erase(std::remove_if(heard.begin(), heard.end(),
                                   [](const QWidget *w) { return !(w->focusPolicy() & Qt::TabFocus); }),
                    heard.end());
        heard.prepend(window);
        for (QWidget *w : heard) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            const QString name = a->text(QAccessible::Name);
            SCOPED_TRACE((w->objectName() + QStringLiteral(" ") + name).toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.contains(kanji));
            EXPECT_FALSE(a->text(QAccessible::Description).contains(kanji))
                << a->text(QAccessible::Description).toStdString();
            EXPECT_TRUE(a->relations(QAccessible::Label).isEmpty());
            ++controls;
        }
    }
    // Five lines with their 取消, the two buttons; seven fields, the list of
    // draws and three buttons; the windows.
    EXPECT_EQ(controls, 12 + 11 + 2);
    EXPECT_EQ(card->lineField(1)->accessibleName(), QStringLiteral("B 3、7、11、19、25、33。にとう"));
}

} // namespace
