// What a screen reader is given to speak, and where the keyboard is after
// each message, through real keys and clicks. Orca itself listens in the
// end-to-end test; here the words are read where Orca reads them: the names
// and descriptions of windows as they open, and notifications as they appear.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "NoticesShown.h"
#include "UserInput.h"

#include "runtime/Prompt.h"
#include "widgets/Notice.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

QString accessibleText(QObject *object, QAccessible::Text t)
{
    return QAccessible::queryAccessibleInterface(object)->text(t);
}

// What each window said as it opened: its accessible name and description
// once it is on the screen, where a screen reader reads them on activation.
class WindowsOpened : public QObject {
public:
    explicit WindowsOpened(const std::vector<QWidget *> &windows)
    {
        for (QWidget *w : windows)
            w->installEventFilter(this);
    }
    QStringList said; // "name | description"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this, watched] {
                said << accessibleText(watched, QAccessible::Name) + QStringLiteral(" | ") +
                            accessibleText(watched, QAccessible::Description);
            });
        return false;
    }
};

// Answers each real message box with the Return key once it is open.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
};

// The seed the tests start with: enough drops in a row pass for any of them.
const unsigned kDropsPass = seedWhereNextDropsPass(6);

class ScreenReaderTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        restart(kDropsPass);
    }
    // The windows anew, their state seeded with `seed`, on the screen and greeted.
    void restart(unsigned seed)
    {
        startForms(seed);
        showOnScreenGreeted(seed);
    }
    // Ball fixed at slot by a drop, which the seed lets pass.
    void fix(int slot, int ball)
    {
        Form1->ImgDragDrop(slotImages()[slot - 1], Form3->imgPic[ball]);
        ASSERT_TRUE(table().isFixed(slot - 1));
    }
};

// After every message, the keyboard is back in the window and on the control
// the user was in, so the next digit acts there: in the palette on the same
// ball, in the main window on the same button.
TEST_F(ScreenReaderTest, FocusComesBackAfterEachMessage)
{
    runtime::setPrompt(nullptr); // real boxes, which take the keyboard as they open
    struct Case {
        const char *what;
        bool refusal; // the first drop is refused; else every one passes
        std::function<void()> act;
        QString message; // empty: a remark of the auntie
        std::function<QWidget *()> window;
        std::function<QWidget *()> control;
    };
    const auto palette = [] { return static_cast<QWidget *>(Form3); };
    const auto mainWindow = [] { return static_cast<QWidget *>(Form1); };
    const auto ball = [](int n) { return [n] { return static_cast<QWidget *>(Form3->imgPic[n]); }; };
    const auto resetButton = [] { return static_cast<QWidget *>(button("Button2")); };
    const std::vector<Case> cases{
        {"refusal from a palette key",
         true,
         [] {
             focusBallByKeys(7);
             press(Qt::Key_3);
         },
         {},
         palette,
         ball(7)},
        {"rule from a palette key", false,
         [this] {
             fix(3, 7);
             focusBallByKeys(7);
             press(Qt::Key_2);
         },
         QStringLiteral(" その番号は、ちょっと..  ダメ"), palette, ball(7)},
        {"limit of five from a palette key", false,
         [this] {
             for (int s = 1; s <= 5; ++s)
                 fix(s, s);
             focusBallByKeys(10);
             press(Qt::Key_6);
         },
         QStringLiteral("そんなイッパイ固めたらダメ"), palette, ball(10)},
        {"rule from a click on a slot", false,
         [this] {
             fix(3, 7);
             click(Form3->imgPic[2]);
             activate(Form1);
             button("Button2")->setFocus();
             click(ballImage("Img4"));
         },
         QStringLiteral(" その番号は、ちょっと..  ダメ"), mainWindow, resetButton},
        {"refusal from a click on a slot",
         true,
         [] {
             click(Form3->imgPic[9]);
             activate(Form1);
             button("Button2")->setFocus();
             click(ballImage("Img4"));
         },
         {},
         mainWindow,
         resetButton},
        {"the remarks of a draw",
         false,
         [] {
             activate(Form1);
             button("Button6")->setFocus();
             press(Qt::Key_Space);
         },
         {},
         mainWindow,
         resetButton},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart(c.refusal ? seedWhereNextDrop(true) : kDropsPass);
        WindowsOpened remarks({formQumboSpk});
        const MessageAnswerer answerer;
        c.act();
        waitUntilIdle(); // the remark, or the draw and its remarks
        if (c.message.isEmpty()) {
            EXPECT_FALSE(remarks.said.isEmpty());
            EXPECT_TRUE(answerer.texts.isEmpty());
        } else {
            EXPECT_EQ(answerer.texts, QStringList{c.message});
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.window()));
        EXPECT_EQ(QApplication::focusWidget(), c.control());
    }
}

// The message boxes belong to the main window and open centred on it,
// whichever window was active, so the palette, which the main window owns too, cannot
// stand over it.
TEST_F(ScreenReaderTest, DialogsBelongToTheMainWindowWhicheverWasActive)
{
    runtime::setPrompt(nullptr);
    struct Case {
        const char *what;
        std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"rule from a palette key",
         [this] {
             fix(3, 7);
             focusBallByKeys(7);
             press(Qt::Key_2);
         }},
        {"error report", [] { runtime::prompt().showErrorReport(QStringLiteral("テスト")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart(kDropsPass);
        activate(Form3);
        QWidget *owner = nullptr;
        QPoint centre;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            owner = dialog->parentWidget();
            centre = dialog->frameGeometry().center();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                            Qt::Key_Escape);
        });
        poll.start();
        c.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return owner != nullptr; }));
        EXPECT_EQ(owner, Form1);
        const QPoint off = centre - Form1->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
    }
}

// A fix by any way in is heard with its ball and slot, a release with the
// slot open again; a refusal is the auntie's words; a rule, spoken by its
// message box, adds no notice of its own.
TEST_F(ScreenReaderTest, FixesAndReleasesAreHeard)
{
    struct Case {
        const char *what;
        std::function<void()> act;
        std::vector<QString> heard;
        bool refusal = false; // the first drop is refused; else every one passes
    };
    const std::vector<Case> cases{
        {"palette key",
         [] {
             focusBallByKeys(7);
             press(Qt::Key_3);
         },
         {QStringLiteral("スロット3: 7 こてい")}},
        {"click on a ball, then on a slot",
         [] {
             click(Form3->imgPic[21]);
             click(ballImage("Img5"));
         },
         {QStringLiteral("スロット5: 21 こてい")}},
        {"drop", [this] { fix(1, 12); }, {QStringLiteral("スロット1: 12 こてい")}},
        {"release by key",
         [this] {
             fix(2, 5);
             activate(Form1);
             press(Qt::Key_2);
         },
         {QStringLiteral("スロット2: 5 こてい"), QStringLiteral("スロット2: おまかせ")}},
        {"release by double-click",
         [this] {
             fix(6, 40);
             QTest::mouseDClick(textLabel("lbF6"), Qt::LeftButton);
         },
         {QStringLiteral("スロット6: 40 こてい"), QStringLiteral("スロット6: おまかせ")}},
        {"the same fix again after a reset: heard again",
         [this] {
             fix(4, 20);
             Form1->Button2Click(button("Button2"));
             fix(4, 20);
         },
         {QStringLiteral("スロット4: 20 こてい"), QStringLiteral("スロット4: 20 こてい")}},
        {"refusal",
         [] {
             focusBallByKeys(7);
             press(Qt::Key_3);
         },
         {QStringLiteral("こんなんいらんワ。")},
         true},
        {"rule",
         [this] {
             fix(3, 7);
             Form1->ImgDragDrop(ballImage("Img2"), Form3->imgPic[9]);
         },
         {QStringLiteral("スロット3: 7 こてい")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart(c.refusal ? seedWhereNextDrop(true) : kDropsPass);
        NoticesShown notices;
        EXPECT_EQ(notices.role(), QAccessible::Notification);
        c.act();
        waitUntilIdle();
        EXPECT_EQ(notices.said, c.heard);
    }
}

// The auntie's remarks are notices as her window shows, which a screen
// reader speaks wherever the focus is: the opening one alone, the closing one
// with the six numbers the slots keep, and their names only once the pick is
// final, never a frame of the flicker.
TEST_F(ScreenReaderTest, TheRemarksAndThePickAreHeard)
{
    fix(4, 20);
    NoticesShown remarks;
    const auto slotNames = [] {
        QStringList names;
        for (int s = 0; s < 6; ++s)
            names << slotImages()[s]->accessibleName();
        return names;
    };
    const QStringList before = slotNames();
    QStringList flickered;
    const auto frames = QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int) {
        if (slotNames() != before)
            flickered = slotNames();
    });
    drawToTheEnd();
    QObject::disconnect(frames);
    EXPECT_EQ(flickered, QStringList{});
    ASSERT_EQ(remarks.said.size(), 2);
    EXPECT_EQ(remarks.said[0], QStringLiteral("ええのがきますように。"));

    QStringList pick;
    for (int s = 0; s < 6; ++s) {
        const QString name = slotImages()[s]->accessibleName();
        pick << name.section(QLatin1Char(' '), 1, 1);
    }
    EXPECT_EQ(pick[3], QStringLiteral("20"));
    const QRegularExpression closing(
        QStringLiteral("^(そこそこやねぇ。|これ、いけるかも。|"
                       "しっかりしいや！|めまわってきた。|ひょっとして\\?!) (.*)$"));
    const QRegularExpressionMatch said = closing.match(remarks.said[1]);
    ASSERT_TRUE(said.hasMatch()) << remarks.said[1].toStdString();
    EXPECT_EQ(said.captured(2), pick.join(QStringLiteral("、")));

    // A reset during the flicker: the opening remark, nothing after it.
    remarks.said.clear();
    QObject::connect(&state(), &DrawState::frameShown, Form1,
                     [](int d) { d == 3 ? Form1->Button2Click(button("Button2")) : void(); });
    drawToTheEnd();
    EXPECT_EQ(remarks.said, std::vector<QString>{QStringLiteral("ええのがきますように。")});
}

// Windows are named for people, never by the names the code gives them; the
// greeting window says which it is, at the start and at the close.
TEST_F(ScreenReaderTest, WindowsAreNamedForPeople)
{
    startForms(kDropsPass);
    NoticesShown greetings;
    showMainGreeted(kDropsPass);
    const QSignalSpy closed(&state(), &DrawState::closed);
    Form1->close();
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    EXPECT_EQ(greetings.said, (std::vector<QString>{QStringLiteral("おばちゃんのごあいさつ"),
                                                    QStringLiteral("おばちゃんのおみおくり")}));
    EXPECT_EQ(Form3->windowTitle(), QStringLiteral("ボール"));
    const QRegularExpression internal(QStringLiteral("formQumbo|Form\\d"));
    for (QWidget *window : std::initializer_list<QWidget *>{Form1, Form3, formQumbo, formQumboSpk}) {
        EXPECT_FALSE(accessibleText(window, QAccessible::Name).contains(internal))
            << window->objectName().toStdString();
        EXPECT_FALSE(window->windowTitle().contains(internal)) << window->objectName().toStdString();
    }
}

// While the auntie talks, a key or a click elsewhere does nothing until she
// has gone, as with any modal window. (That she leaves the keyboard focus
// where it is, the end-to-end test hears on a real window system; offscreen
// activates every window that shows.)
TEST_F(ScreenReaderTest, TheAuntieHoldsOffInput)
{
    // A fix, a refused drop, then one that would pass.
    restart(seedWhereDrops({false, true, false}));
    fix(3, 7);
    focusBallByKeys(20);
    bool tried = false, talking = false;
    QTimer::singleShot(runtime::scaledMs(TformQumboSpk::kDisplayMs) / 4, Form1, [&] {
        talking = state().activity() == Activity::Refusal && formQumboSpk->isVisible();
        QTest::keyClick(Form3->windowHandle(), Qt::Key_4); // would fix 20 in slot 4
        click(button("Button2"));                          // would reset the fixes
        tried = true;
    });
    press(Qt::Key_5); // refused: her remark
    ASSERT_EQ(state().activity(), Activity::Refusal);
    waitUntilIdle();
    EXPECT_TRUE(tried);
    EXPECT_TRUE(talking);
    EXPECT_TRUE(table().isFixed(2));
    EXPECT_FALSE(table().isFixed(3));
    EXPECT_FALSE(table().isFixed(4));
    EXPECT_EQ(prompt.events, QStringList{QStringLiteral("beep:warning")}); // the refusal's alone
}

// Every key that does something, or cannot, says so through the notice,
// in whichever window it is pressed.
TEST_F(ScreenReaderTest, EveryKeySaysWhatItDid)
{
    const QString paletteHelp = Form3->keysHelp();
    struct Case {
        const char *what;
        std::function<void()> act;
        std::vector<QString> heard;
    };
    const auto onReset = [] {
        activate(Form1);
        button("Button2")->setFocus();
    };
    const std::vector<Case> cases{
        {"F1 in the palette", [] { focusBallByKeys(1), press(Qt::Key_F1); }, {paletteHelp}},
        {"F1 in the main window",
         [] { activate(Form1), press(Qt::Key_F1); },
         {QStringLiteral("F5 で ばんごう、F6 で ボールへ、1から6で はずす、F7 で もうしこみカード")}},
        {"Space chooses the ball",
         [] { focusBallByKeys(7), press(Qt::Key_Space); },
         {QStringLiteral("7を えらびました")}},
        {"Enter on the chosen ball lets go of it",
         [] { focusBallByKeys(7), press(Qt::Key_Enter), press(Qt::Key_Return); },
         {QStringLiteral("7を えらびました"), QStringLiteral("7を はなしました")}},
        {"Esc lets go of the chosen ball, wherever the ring is",
         [] { focusBallByKeys(7), press(Qt::Key_Space), press(Qt::Key_Down), press(Qt::Key_Escape); },
         {QStringLiteral("7を えらびました"), QStringLiteral("7を はなしました")}},
        {"Esc with nothing chosen",
         [] { focusBallByKeys(7), press(Qt::Key_Escape); },
         {QStringLiteral("えらんだ ボールは ありません")}},
        {"a digit in the palette on a fixed slot",
         [this] {
             fix(3, 7);
             focusBallByKeys(9);
             press(Qt::Key_3);
         },
         {QStringLiteral("スロット3: 7 こてい"), QStringLiteral("スロット3は もう こてい")}},
        {"a digit in the main window on an open slot",
         [] { activate(Form1), press(Qt::Key_2); },
         {QStringLiteral("スロット2は もう おまかせ")}},
        {"the reset", [&] { onReset(), press(Qt::Key_Space); }, {QStringLiteral("ぜんぶ おまかせ")}},
        {"the view's first button",
         [&] { Form1->btnViewClick(nullptr), onReset(), press(Qt::Key_Tab), press(Qt::Key_Space); },
         {QStringLiteral("がぞうせっていを とじました")}},
        {"the view's second button",
         [&] {
             Form1->btnViewClick(nullptr), onReset();
             press(Qt::Key_Tab), press(Qt::Key_Tab), press(Qt::Key_Space);
         },
         {QStringLiteral("がぞうを かえました")}},
        {"Esc in the main window with the picture view open",
         [] {
             activate(Form1);
             Form1->btnViewClick(nullptr);
             press(Qt::Key_Escape);
             press(Qt::Key_Escape); // closed already: nothing to tell
         },
         {QStringLiteral("がぞうせっていを とじました")}},
    };
    NoticesShown notices;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Form1->Button2Click(button("Button2"));
        state().chooseBall(0);
        notices.said.clear();
        c.act();
        EXPECT_EQ(notices.said, c.heard);
    }
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(prompt.messages.isEmpty());

    // Below the compact window, the view's buttons say what they do when Tab
    // reaches them.
    Form1->btnViewClick(nullptr);
    onReset();
    for (int tab = 1; tab <= 3; ++tab) {
        press(Qt::Key_Tab);
        QWidget *button = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QPushButton *>(button));
        EXPECT_GE(button->y(), TForm1::kCompactHeight);
        EXPECT_FALSE(accessibleText(button, QAccessible::Description).isEmpty()) << tab;
        EXPECT_EQ(accessibleText(button, QAccessible::Name), static_cast<QPushButton *>(button)->text());
    }
}

// Alt+F4 in the palette is a close request for the program, as in the main
// window: the farewell is heard and the program ends.
TEST_F(ScreenReaderTest, AltF4InThePaletteClosesTheProgram)
{
    NoticesShown notices;
    const QSignalSpy closed(&state(), &DrawState::closed);
    focusBallByKeys(5);
    press(Qt::Key_F4, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    EXPECT_EQ(notices.said, std::vector<QString>{QStringLiteral("おばちゃんのおみおくり")});
    EXPECT_TRUE(forms_->pictures().released());
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// F5 says the six slots as they stand, in either window: the number each
// shows or that it is open, and which are fixed.
TEST_F(ScreenReaderTest, ThePickOnDemand)
{
    fix(4, 20);
    drawToTheEnd();
    activate(Form1);
    press(Qt::Key_4); // released: the slot shows the blank ball again
    fix(2, 9);
    const auto &table = state().table();
    const int last = state().drawCount() - 1;
    const QString expected = QStringLiteral("スロット1: %1、スロット2: 9 こてい、スロット3: %2、スロット4: "
                                            "おまかせ、スロット5: %3、スロット6: %4")
                                 .arg(table.result(0, last))
                                 .arg(table.result(2, last))
                                 .arg(table.result(4, last))
                                 .arg(table.result(5, last));

    NoticesShown notices;
    activate(Form1);
    press(Qt::Key_F5);
    focusBallByKeys(12);
    press(Qt::Key_F5);
    EXPECT_EQ(notices.said, (std::vector<QString>{expected, expected}));

    notices.said.clear();
    Form1->Button2Click(button("Button2"));
    press(Qt::Key_F5);
    EXPECT_EQ(notices.said, std::vector<QString>{QStringLiteral(
                                "スロット1: おまかせ、スロット2: おまかせ、スロット3: おまかせ、スロット4: "
                                "おまかせ、スロット5: おまかせ、スロット6: おまかせ")});
}

// While a draw runs, the keys that would use the palette or a slot say why
// they do nothing, in both windows; the reset says it stopped the draw.
TEST_F(ScreenReaderTest, KeysDuringADrawSayWhyNothingHappens)
{
    const QString locked = QStringLiteral("ちゅうせんちゅうは ボールは つかえません");
    struct Case {
        const char *what;
        std::function<void()> act;
        std::vector<QString> heard;
    };
    const auto toPalette = [](int key) {
        return [key] {
            // Reached some other way than F6, Alt+Tab say: the locked palette
            // has no focused ball, the keys go to the window.
            activate(Form3);
            QTest::keyClick(Form3->windowHandle(), static_cast<Qt::Key>(key));
        };
    };
    const std::vector<Case> cases{
        {"F6 in the main window", [] { press(Qt::Key_F6); }, {locked}},
        {"a digit in the main window",
         [] { press(Qt::Key_4); },
         {QStringLiteral("ちゅうせんちゅうは はずせません")}},
        {"F5 in the main window", [] { press(Qt::Key_F5); }, {QStringLiteral("ちゅうせんちゅう")}},
        {"a digit in the palette", toPalette(Qt::Key_3), {locked}},
        {"Space in the palette", toPalette(Qt::Key_Space), {locked}},
        {"F6 in the palette", toPalette(Qt::Key_F6), {locked}},
        {"the reset", [] { press(Qt::Key_Space); }, {QStringLiteral("とめました。ぜんぶ おまかせ")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart(kDropsPass); // the draw before took values from the random source
        NoticesShown notices;
        fix(4, 20);
        focusBallByKeys(7);
        std::vector<QString> heard;
        bool tried = false;
        const QMetaObject::Connection during =
            QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
                if (d != 2)
                    return;
                tried = true;
                activate(Form1); // the opening remark had the focus
                ASSERT_EQ(QApplication::focusWidget(), button("Button2"));
                notices.said.clear();
                c.act();
                heard = notices.said;
            });
        drawToTheEnd();
        QObject::disconnect(during);
        EXPECT_TRUE(tried);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(table().FixedNumbers[3], 20);
    }
}

// The palette's help is heard as it first takes the focus; coming back
// costs its name and the ball, and F1 says the help again.
TEST_F(ScreenReaderTest, ThePaletteIsBriefWhenComingBack)
{
    const auto spokenOnArrival = [] {
        QWidget *ball = QApplication::focusWidget();
        return QStringList{
            accessibleText(Form3, QAccessible::Name), accessibleText(Form3, QAccessible::Description),
            accessibleText(ball, QAccessible::Name), accessibleText(ball, QAccessible::Description)}
            .join(QString());
    };
    focusBallByKeys(1);
    const QString first = spokenOnArrival();
    for (const char *key : {"F1", "F5", "F6"})
        EXPECT_TRUE(first.contains(QLatin1String(key))) << key;

    press(Qt::Key_Down);
    for (int visit = 0; visit < 2; ++visit) {
        press(Qt::Key_F6);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        press(Qt::Key_F6);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
        EXPECT_EQ(QApplication::focusWidget(), Form3->imgPic[2]);
        const QString again = spokenOnArrival();
        EXPECT_LE(again.size(), 40) << again.toStdString();
        EXPECT_TRUE(again.contains(QStringLiteral("ボール")));
    }
    NoticesShown notices;
    press(Qt::Key_F1);
    EXPECT_EQ(notices.said, std::vector<QString>{Form3->keysHelp()});
}

// A braille display shows the texts inside a notification, not its name,
// and a screen reader skips a text that repeats the name: the words are the
// notice's one text, showing with it, and its name stays empty.
TEST_F(ScreenReaderTest, NoticesCarryTheirWordsAsText)
{
    NoticesShown notices;
    const std::vector<std::pair<QString, std::function<void()>>> sayings{
        {QStringLiteral("スロット3: 7 こてい"), [this] { fix(3, 7); }},
        {QStringLiteral("スロット3: おまかせ"), [] { Form1->lbFnDblClick(textLabel("lbF3")); }},
    };
    for (const auto &[words, say] : sayings) {
        say();
        ASSERT_EQ(notices.said.back(), words);
        QAccessibleInterface *notice = notices.accessible();
        EXPECT_FALSE(notice->state().invisible);
        EXPECT_TRUE(notice->text(QAccessible::Name).isEmpty());
        ASSERT_EQ(notice->childCount(), 1);
        QAccessibleInterface *text = notice->child(0);
        EXPECT_EQ(text->role(), QAccessible::StaticText);
        EXPECT_EQ(text->text(QAccessible::Name), words);
        EXPECT_FALSE(text->state().invisible);
    }
}

} // namespace
