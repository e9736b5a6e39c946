// The card as a user fills it: opened from the main window, filled by draws
// one line at a time or all at once, written by hand, emptied, copied and
// saved, by keys alone and by the mouse; what it shows and what is said.
#include "FormsFixture.h"
#include "NoticesShown.h"
#include "RecordingMascot.h"
#include "UserInput.h"

#include "engine/Card.h"
#include "engine/PickText.h"
#include "forms/Forms.h"
#include "forms/Phrasebook.h"
#include "forms/card/CardLineField.h"
#include "forms/card/CardWindow.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>

namespace {

class CardTest : public FormsFixture {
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

    // F7 in the main window, as the help says.
    CardWindow *openCardByKey()
    {
        activate(Form1);
        press(Qt::Key_F7);
        CardWindow *card = forms_->card();
        EXPECT_NE(card, nullptr);
        if (card) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(card));
        }
        return card;
    }
    template <typename Control> Control *in(CardWindow *card, const char *name)
    {
        auto *control = card->findChild<Control *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString costShown(CardWindow *card) { return in<QLabel>(card, "cost")->text(); }
    std::vector<engine::Line> filledLines()
    {
        std::vector<engine::Line> lines;
        for (int i = 0; i < engine::kCardLines; ++i)
            if (state().card().isFilled(i))
                lines.push_back(*state().card().line(i));
        return lines;
    }
    engine::Line pickShown()
    {
        engine::Line pick{};
        for (int p = 0; p < 6; ++p)
            pick[static_cast<std::size_t>(p)] = table().result(p, state().drawCount() - 1);
        return pick;
    }

    std::unique_ptr<NoticesShown> notices;
};

bool holds(const engine::Line &line, int n)
{
    return std::find(line.begin(), line.end(), n) != line.end();
}

// F7 opens the card beside both windows with the keyboard on line A; each
// draw of the main window fills the current line and moves it on, the cost
// follows, and once the card is closed the draws leave it alone.
TEST_F(CardTest, DrawsOfTheMainWindowFillTheCurrentLineWhileItIsOpen)
{
    CardWindow *card = openCardByKey();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("申込カード"));
    EXPECT_FALSE(card->frameGeometry().intersects(Form1->frameGeometry()));
    EXPECT_FALSE(card->frameGeometry().intersects(Form3->frameGeometry()));
    EXPECT_TRUE(card->screen()->availableGeometry().contains(card->frameGeometry()));
    EXPECT_EQ(QApplication::focusWidget(), card->lineField(0));
    EXPECT_EQ(costShown(card), QStringLiteral("0口 0円"));

    drawToTheEnd();
    ASSERT_TRUE(state().card().isFilled(0));
    EXPECT_EQ(*state().card().line(0), pickShown());
    EXPECT_EQ(card->lineField(0)->text().simplified(),
              QString::fromStdString(*engine::pickText(pickShown())));
    EXPECT_EQ(state().card().current(), 1);
    EXPECT_EQ(in<QLabel>(card, "letterB")->text(), QStringLiteral("▶ B"));

    drawToTheEnd();
    EXPECT_EQ(filledLines().size(), 2u);
    EXPECT_NE(filledLines()[0], filledLines()[1]);
    EXPECT_EQ(costShown(card), QStringLiteral("2口 400円"));
    EXPECT_EQ(in<QLabel>(card, "cost")->accessibleName(), QStringLiteral("2くち 400えん"));

    // A click on line A makes it the current one: the next draw replaces it.
    const engine::Line lineB = *state().card().line(1);
    click(card->lineField(0));
    EXPECT_EQ(state().card().current(), 0);
    drawToTheEnd();
    EXPECT_EQ(*state().card().line(0), pickShown());
    EXPECT_EQ(*state().card().line(1), lineB);
    EXPECT_EQ(state().card().current(), 2);

    activate(Form1);
    press(Qt::Key_F7);
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(state().isCardOpen());
    const std::vector<engine::Line> before = filledLines();
    drawToTheEnd();
    EXPECT_EQ(filledLines(), before);
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

class CardDrawAllTest : public CardTest {
protected:
    Mascot *mascot() override { return &recording; }
    RecordingMascot recording;
};

// One "まとめて当てる" fills all five lines in one draw, with one opening and
// one closing remark, every line with 7 and without 13 and all different;
// Ctrl+C copies them as the slip wants them, and the closing remark says
// each with its letter.
TEST_F(CardDrawAllTest, OneDrawFillsEveryEmptyLineAndKeepsTheMarks)
{
    ASSERT_TRUE(state().setMark(7, Mark::Include));
    ASSERT_TRUE(state().setMark(13, Mark::Exclude));
    CardWindow *card = openCardByKey();
    ASSERT_NE(card, nullptr);
    recording.appearances.clear();
    click(in<QPushButton>(card, "drawAll"));
    waitUntilIdle();

    ASSERT_EQ(recording.appearances.size(), 2);
    EXPECT_EQ(recording.appearances[0], QStringLiteral("say:0"));
    const std::vector<engine::Line> lines = filledLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(std::set<engine::Line>(lines.begin(), lines.end()).size(), 5u);
    for (const engine::Line &line : lines) {
        EXPECT_TRUE(std::is_sorted(line.begin(), line.end()));
        EXPECT_TRUE(holds(line, 7));
        EXPECT_FALSE(holds(line, 13));
    }
    EXPECT_TRUE(recording.appearances[1].contains(phrase::cardLine(0, lines[0]) + QStringLiteral("。") +
                                                  phrase::cardLine(1, lines[1])));
    EXPECT_EQ(costShown(card), QStringLiteral("5口 1,000円"));
    EXPECT_EQ(state().card().current(), -1);

    activate(card);
    press(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^(?:[A-E] \\d\\d(?: \\d\\d){5}\\n){5}$")).match(copied).hasMatch())
        << copied.toStdString();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("A ") + card->lineField(0)->text().simplified() +
                                  QLatin1Char('\n')));
    EXPECT_EQ(notices->said.back(), phrase::cardCopied(5));

    // A full card has nothing to fill: the button says so.
    click(in<QPushButton>(card, "drawAll"));
    EXPECT_EQ(state().activity(), Activity::Idle);
    EXPECT_EQ(notices->said.back(), phrase::cardFull());
}

// Where the marks leave fewer different lines than there are empty ones, the
// draw fills what it can and says why; once the card holds them all, a draw
// for it is refused in her words and changes nothing.
TEST_F(CardDrawAllTest, FewerLinesThanEmptyOnesFillWhatTheyCan)
{
    // 1 to 5 in every line and 6 to 40 in none: three lines are left.
    for (int n = 1; n <= 5; ++n)
        ASSERT_TRUE(state().setMark(n, Mark::Include));
    for (int n = 6; n <= 40; ++n)
        ASSERT_TRUE(state().setMark(n, Mark::Exclude));
    CardWindow *card = openCardByKey();
    ASSERT_NE(card, nullptr);
    click(in<QPushButton>(card, "drawAll"));
    waitUntilIdle();
    const std::vector<engine::Line> lines = filledLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::set<engine::Line>(lines.begin(), lines.end()).size(), 3u);
    EXPECT_TRUE(in<QLabel>(card, "note")->text().contains(QStringLiteral("3行だけ")));
    EXPECT_EQ(notices->said.back(), phrase::cardShortOfLines(3));

    prompt.clear();
    recording.appearances.clear();
    click(in<QPushButton>(card, "drawAll"));
    EXPECT_EQ(state().activity(), Activity::Idle);
    EXPECT_TRUE(recording.appearances.isEmpty());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("カードにある")));
    EXPECT_EQ(filledLines(), lines);
}

// Keys alone: down to line B, Enter, six numbers in either width, Enter; a
// line out of range or repeating another line is refused in place and
// changes nothing; Esc gives the typing up; Delete empties a line; F5 says
// them all.
TEST_F(CardTest, ALineIsWrittenByHandAndCheckedWhereItIsTyped)
{
    CardWindow *card = openCardByKey();
    ASSERT_NE(card, nullptr);
    press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), card->lineField(1));
    EXPECT_EQ(state().card().current(), 1);
    press(Qt::Key_Return);
    ASSERT_TRUE(card->isEditing(1));
    typeText(QStringLiteral("７ 1、43 ２1 9 33"));
    press(Qt::Key_Return);
    EXPECT_FALSE(card->isEditing(1));
    ASSERT_TRUE(state().card().isFilled(1));
    EXPECT_EQ(*state().card().line(1), (engine::Line{1, 7, 9, 21, 33, 43}));
    EXPECT_EQ(card->lineField(1)->text(), QStringLiteral("01  07  09  21  33  43"));
    EXPECT_EQ(card->lineField(1)->accessibleName(), QStringLiteral("B 1、7、9、21、33、43"));
    EXPECT_EQ(notices->said.back(), QStringLiteral("B 1、7、9、21、33、43"));
    // Come back to by Tab, the line is not selected whole: a screen reader
    // would read the selection out before the line's name.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), card->lineField(1));
    EXPECT_FALSE(card->lineField(1)->hasSelectedText());

    struct Refused {
        const char *typed;
        QString shown;
    };
    const Refused refusals[] = {
        {"1 2 44 3 4 5", QStringLiteral("44 は 1～43 の外です")},
        {"1 2 3 3 4 5", QStringLiteral("3 が 2 回あります")},
        {"1 2 3 4 5", QStringLiteral("数字が 5 個です。6 個要ります")},
        {"1 2 3 4 5 x", QStringLiteral("数字と区切り（空白や「、」）のほかの文字があります")},
    };
    card->lineField(2)->setFocus();
    for (const Refused &r : refusals) {
        SCOPED_TRACE(r.typed);
        press(Qt::Key_Return);
        ASSERT_TRUE(card->isEditing(2));
        typeText(QString::fromUtf8(r.typed));
        press(Qt::Key_Return);
        EXPECT_TRUE(card->isEditing(2));
        EXPECT_TRUE(in<QLabel>(card, "faultC")->isVisible());
        EXPECT_EQ(in<QLabel>(card, "faultC")->text(), r.shown);
        EXPECT_FALSE(state().card().isFilled(2));
        press(Qt::Key_Escape);
        EXPECT_FALSE(card->isEditing(2));
        EXPECT_FALSE(in<QLabel>(card, "faultC")->isVisible());
        EXPECT_TRUE(card->isVisible());
    }

    // The same six numbers as line B, in another order.
    press(Qt::Key_Return);
    typeText(QStringLiteral("43 33 21 9 7 1"));
    press(Qt::Key_Return);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("Bの行")));
    EXPECT_FALSE(state().card().isFilled(2));
    press(Qt::Key_Escape);

    press(Qt::Key_F5);
    EXPECT_EQ(notices->said.back(),
              QStringLiteral("A あき。B 1、7、9、21、33、43。C あき。D あき。E あき。1くち 200えん"));

    press(Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), card->lineField(1));
    press(Qt::Key_Delete);
    EXPECT_FALSE(state().card().isFilled(1));
    EXPECT_EQ(costShown(card), QStringLiteral("0口 0円"));
    EXPECT_EQ(notices->said.back(), phrase::cardLineCleared(1));

    // Esc closes the card and the keyboard goes back to the main window.
    press(Qt::Key_Escape);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(becomesActive(Form1));
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

// Ctrl+S writes the copied text, UTF-8, to the file chosen; a file that
// cannot be written is said and loses nothing, the old file included.
TEST_F(CardTest, SaveWritesTheLinesAndAFailureLosesNothing)
{
    CardWindow *card = openCardByKey();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(state().writeCardLine(0, {3, 9, 21, 33, 38, 42}));
    ASSERT_TRUE(state().writeCardLine(3, {1, 2, 3, 4, 5, 6}));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("カード.txt"));
    prompt.fileAnswers = {path};
    activate(card);
    press(Qt::Key_S, Qt::ControlModifier);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("A 03 09 21 33 38 42\nD 01 02 03 04 05 06\n"));
    EXPECT_TRUE(prompt.messages.isEmpty());

    prompt.fileAnswers = {dir.filePath(QStringLiteral("no such folder/card.txt"))};
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("保存できませんでした")));
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("card.txt")));
    EXPECT_EQ(state().card().filledCount(), 2);
    EXPECT_EQ(notices->said.back(), phrase::cardSaveFailed());
}

// The card's menu opens from a line by a right-click and by Shift+F10, not
// the typing's menu; its items copy and save by their access keys.
TEST_F(CardTest, TheMenuOpensFromALineByMouseAndKeys)
{
    CardWindow *card = openCardByKey();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(state().writeCardLine(0, {3, 9, 21, 33, 38, 42}));
    QString menuSeen;
    // The next menu that opens is answered by `key`, once it is up.
    const auto answerWith = [&](Qt::Key key) {
        auto *poll = new QTimer(card);
        QObject::connect(poll, &QTimer::timeout, card, [&menuSeen, key, poll] {
            QWidget *menu = QApplication::activePopupWidget();
            if (!menu)
                return;
            poll->deleteLater();
            poll->stop();
            menuSeen = menu->objectName();
            QTest::keyClick(menu, key);
        });
        poll->start(5);
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    answerWith(Qt::Key_C);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 card->lineField(0)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(card->lineField(0), &rightClick);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuSeen.isEmpty() && !QApplication::activePopupWidget(); }));
    EXPECT_EQ(menuSeen, QStringLiteral("cardMenu"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A 03 09 21 33 38 42\n"));

    QTemporaryDir dir;
    prompt.fileAnswers = {dir.filePath(QStringLiteral("card.txt"))};
    menuSeen.clear();
    activate(card);
    answerWith(Qt::Key_S);
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuSeen.isEmpty() && !QApplication::activePopupWidget(); }));
    EXPECT_EQ(menuSeen, QStringLiteral("cardMenu"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("card.txt"))));
}

} // namespace
