// What a screen reader is given to speak, and where the keyboard is after
// each message, through real keys and clicks. Orca itself listens in the
// end-to-end test; here the words are read where Orca reads them: the names
// and descriptions of windows as they open, and notifications as they appear.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "UserInput.h"

#include "platform/Notice.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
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

// What the main window's notification said, each time it appeared.
class NoticesShown : public QObject {
public:
    NoticesShown() : notice_(Form1->findChild<platform::Notice *>()) { notice_->installEventFilter(this); }
    ~NoticesShown() override { notice_->removeEventFilter(this); }
    std::vector<QString> said;
    QAccessible::Role role() const { return QAccessible::queryAccessibleInterface(notice_)->role(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            said.push_back(notice_->accessibleName());
        return false;
    }

private:
    platform::Notice *notice_;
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

class ScreenReaderTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        showOnScreenGreeted();
    }
    // Ball fixed at slot by a drop that the random source lets pass.
    void fix(int slot, int ball)
    {
        parts(Form1).Random.seed(seedWhereNextDrop(false));
        Form1->ImgDragDrop(parts(Form1).SlotImages[slot - 1], Form3->imgPic[ball]);
        ASSERT_TRUE(parts(Form1).Table.isFixed(slot - 1));
    }
};

// After every message, the keyboard is back in the window and on the control
// the user was in, so the next digit acts there: in the palette on the same
// ball, in the main window on the same button.
TEST_F(ScreenReaderTest, FocusComesBackAfterEachMessage)
{
    platform::setPrompt(nullptr); // real boxes, which take the keyboard as they open
    struct Case {
        const char *what;
        std::function<void()> act;
        QString message; // empty: a remark of the auntie
        QWidget *window;
        std::function<QWidget *()> control;
    };
    const auto ball = [](int n) { return [n] { return static_cast<QWidget *>(Form3->imgPic[n]); }; };
    const auto resetButton = [] { return static_cast<QWidget *>(parts(Form1).Button2); };
    const std::vector<Case> cases{
        {"refusal from a palette key",
         [this] {
             focusBallByKeys(7);
             parts(Form1).Random.seed(seedWhereNextDrop(true));
             press(Qt::Key_3);
         },
         {},
         Form3,
         ball(7)},
        {"rule from a palette key",
         [this] {
             fix(3, 7);
             focusBallByKeys(7);
             parts(Form1).Random.seed(seedWhereNextDrop(false));
             press(Qt::Key_2);
         },
         QStringLiteral(" その番号は、ちょっと..  ダメ"), Form3, ball(7)},
        {"limit of five from a palette key",
         [this] {
             for (int s = 1; s <= 5; ++s)
                 fix(s, s);
             focusBallByKeys(10);
             parts(Form1).Random.seed(seedWhereNextDrop(false));
             press(Qt::Key_6);
         },
         QStringLiteral("そんなイッパイ固めたらダメ"), Form3, ball(10)},
        {"rule from a click on a slot",
         [this] {
             fix(3, 7);
             click(Form3->imgPic[2]);
             activate(Form1);
             parts(Form1).Button2->setFocus();
             parts(Form1).Random.seed(seedWhereNextDrop(false));
             click(parts(Form1).Img4);
         },
         QStringLiteral(" その番号は、ちょっと..  ダメ"), Form1, resetButton},
        {"refusal from a click on a slot",
         [this] {
             click(Form3->imgPic[9]);
             activate(Form1);
             parts(Form1).Button2->setFocus();
             parts(Form1).Random.seed(seedWhereNextDrop(true));
             click(parts(Form1).Img4);
         },
         {},
         Form1,
         resetButton},
        {"the remarks of a draw",
         [] {
             activate(Form1);
             parts(Form1).Button6->setFocus();
             press(Qt::Key_Space);
         },
         {},
         Form1,
         resetButton},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Form1->Button2Click(parts(Form1).Button2);
        WindowsOpened remarks({formQumboSpk});
        const MessageAnswerer answerer;
        c.act();
        if (c.message.isEmpty()) {
            EXPECT_FALSE(remarks.said.isEmpty());
            EXPECT_TRUE(answerer.texts.isEmpty());
        } else {
            EXPECT_EQ(answerer.texts, QStringList{c.message});
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.window));
        EXPECT_EQ(QApplication::focusWidget(), c.control());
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
    };
    const std::vector<Case> cases{
        {"palette key",
         [this] {
             focusBallByKeys(7);
             parts(Form1).Random.seed(seedWhereNextDrop(false));
             press(Qt::Key_3);
         },
         {QStringLiteral("スロット3: 7 (固定)")}},
        {"click on a ball, then on a slot",
         [] {
             click(Form3->imgPic[21]);
             parts(Form1).Random.seed(seedWhereNextDrop(false));
             click(parts(Form1).Img5);
         },
         {QStringLiteral("スロット5: 21 (固定)")}},
        {"drop", [this] { fix(1, 12); }, {QStringLiteral("スロット1: 12 (固定)")}},
        {"release by key",
         [this] {
             fix(2, 5);
             activate(Form1);
             press(Qt::Key_2);
         },
         {QStringLiteral("スロット2: 5 (固定)"), QStringLiteral("スロット2: おまかせ")}},
        {"release by double-click",
         [this] {
             fix(6, 40);
             QTest::mouseDClick(parts(Form1).lbF6, Qt::LeftButton);
         },
         {QStringLiteral("スロット6: 40 (固定)"), QStringLiteral("スロット6: おまかせ")}},
        {"the same fix again after a reset: heard again",
         [this] {
             fix(4, 20);
             Form1->Button2Click(parts(Form1).Button2);
             fix(4, 20);
         },
         {QStringLiteral("スロット4: 20 (固定)"), QStringLiteral("スロット4: 20 (固定)")}},
        {"refusal",
         [this] {
             focusBallByKeys(7);
             parts(Form1).Random.seed(seedWhereNextDrop(true));
             press(Qt::Key_3);
         },
         {QStringLiteral("こんなん要らんワ。")}},
        {"rule",
         [this] {
             fix(3, 7);
             parts(Form1).Random.seed(seedWhereNextDrop(false));
             Form1->ImgDragDrop(parts(Form1).Img2, Form3->imgPic[9]);
         },
         {QStringLiteral("スロット3: 7 (固定)")}},
    };
    NoticesShown notices;
    EXPECT_EQ(notices.role(), QAccessible::Notification);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Form1->Button2Click(parts(Form1).Button2);
        notices.said.clear();
        c.act();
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
            names << parts(Form1).SlotImages[s]->accessibleName();
        return names;
    };
    const QStringList before = slotNames();
    QStringList flickered;
    const auto frames = QObject::connect(Form1, &TForm1::combinationShown, Form1, [&](int) {
        if (slotNames() != before)
            flickered = slotNames();
    });
    Form1->Button1Click(parts(Form1).Button6);
    QObject::disconnect(frames);
    EXPECT_EQ(flickered, QStringList{});
    ASSERT_EQ(remarks.said.size(), 2);
    EXPECT_EQ(remarks.said[0], QStringLiteral("ええのが来ますように。"));

    QStringList pick;
    for (int s = 0; s < 6; ++s) {
        const QString name = parts(Form1).SlotImages[s]->accessibleName();
        pick << name.section(QLatin1Char(' '), 1, 1);
    }
    EXPECT_EQ(pick[3], QStringLiteral("20"));
    const QRegularExpression closing(
        QStringLiteral("^(そこそこやねぇ。|これ、いけるかも。|"
                       "しっかりしいや！|目まわってきた。|ひょっとして\\?!) (.*)$"));
    const QRegularExpressionMatch said = closing.match(remarks.said[1]);
    ASSERT_TRUE(said.hasMatch()) << remarks.said[1].toStdString();
    EXPECT_EQ(said.captured(2), pick.join(QStringLiteral("、")));

    // A reset during the flicker: the opening remark, nothing after it.
    remarks.said.clear();
    QObject::connect(Form1, &TForm1::combinationShown, Form1,
                     [](int d) { d == 3 ? Form1->Button2Click(parts(Form1).Button2) : void(); });
    Form1->Button1Click(parts(Form1).Button6);
    EXPECT_EQ(remarks.said, std::vector<QString>{QStringLiteral("ええのが来ますように。")});
}

// Windows are named for people, never by the names the code gives them; the
// greeting says which it is.
TEST_F(ScreenReaderTest, WindowsAreNamedForPeople)
{
    NoticesShown greetings;
    formQumbo->ShowModal();
    formQumbo->ShowModal();
    EXPECT_EQ(greetings.said, (std::vector<QString>{QStringLiteral("おばちゃんのごあいさつ"),
                                                    QStringLiteral("おばちゃんのお見送り")}));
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
    fix(3, 7);
    focusBallByKeys(7);
    QTimer::singleShot(platform::scaledMs(TformQumboSpk::kDisplayMs) / 4, Form1, [this] {
        parts(Form1).Random.seed(seedWhereNextDrop(false));
        QTest::keyClick(Form3->windowHandle(), Qt::Key_4); // would fix 7 in slot 4
        click(parts(Form1).Button2);                       // would reset the fixes
    });
    formQumboSpk->say(Message::SoSo);
    EXPECT_TRUE(parts(Form1).Table.isFixed(2));
    EXPECT_FALSE(parts(Form1).Table.isFixed(3));
}

} // namespace
