// The push buttons answer Return, keypad Enter and Space alike when they have
// the focus, at rest and during a draw, and no button answers Enter without it.
#include "FormsFixture.h"
#include "SpeechRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Key {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const std::vector<Key> kPressKeys{
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
};

class KeysTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        speech = std::make_unique<SpeechRecorder>();
        showMainGreeted();
    }
    void TearDown() override
    {
        speech.reset();
        FormsFixture::TearDown();
    }

    // Moves the focus as a user does: Tab (or Shift+Tab) from "やりなおし".
    static void tabFromReset(int tabs)
    {
        QApplication::setActiveWindow(Form1);
        button("Button2")->setFocus();
        for (int i = 0; i < std::abs(tabs); ++i)
            QTest::keyClick(QApplication::focusWidget(), tabs > 0 ? Qt::Key_Tab : Qt::Key_Backtab);
    }

    // A real press and release of `key` on whatever has the focus.
    static void pressFocused(const Key &key)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyPress(focus, key.key, key.modifiers);
        QTest::keyRelease(focus, key.key, key.modifiers);
    }

    std::unique_ptr<SpeechRecorder> speech;
};

} // namespace

// Each button, reached by Tab as a user reaches it (the view's buttons once
// the view is open), pressed by each key: its handler runs.
TEST_F(KeysTest, FocusedButtonsAnswerReturnKeypadEnterAndSpace)
{
    struct Row {
        const char *button;
        std::function<QWidget *()> focus; // moves the focus there, returns the button
        std::function<void()> prepare;    // a state the handler visibly changes
        std::function<bool()> handlerRan;
    };
    const QImage red = [] {
        QImage image(38, 38, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 0));
        return image;
    }();
    const std::vector<Row> rows{
        {"Button2 (reset)",
         [] {
             tabFromReset(0);
             return button("Button2");
         },
         [] { named<QStatusBar>("StatusBar1")->showMessage(QStringLiteral("x")); },
         [] { return statusLine() == QStringLiteral(" 回数を入力"); }},
        {"Button6 (draw)",
         [] {
             tabFromReset(-1);
             return button("Button6");
         },
         [] { Form1->Button2Click(button("Button2")); },
         [] { return named<QComboBox>("ComboBox1")->count() == 50; }},
        {"Button3 (close the view)",
         [] {
             tabFromReset(1);
             return button("Button3");
         },
         [] {
             Form1->btnViewClick(button("btnView"));
             ASSERT_EQ(Form1->height(), TForm1::kViewHeight);
         },
         [] { return Form1->height() == TForm1::kCompactHeight; }},
        {"Button4 (apply)",
         [] {
             tabFromReset(2);
             return button("Button4");
         },
         // The set's picture 6 made red once the view shows the set: the
         // apply puts the view's row back.
         [this, &red] {
             Form1->btnViewClick(button("btnView"));
             (*forms_->pictures().Pictures)[6] = red;
         },
         [this, &red] { return forms_->pictures().picture(6) != red; }},
        {"Button5 (number set)",
         [] {
             tabFromReset(3);
             return button("Button5");
         },
         [] { Form1->btnViewClick(button("btnView")); },
         [this] {
             return prompt.errorReports.size() == 1 &&
                    prompt.errorReports[0].contains(QStringLiteral("00.bmp"));
         }},
        {"Form2 Button1 (OK)",
         [] {
             Form2->show();
             QApplication::setActiveWindow(Form2);
             Form2->Button1->setFocus();
             return Form2->Button1;
         },
         [] { Form2->cbx1->setEditText(QString()); },
         [this] { return prompt.messages == QStringList{QStringLiteral(" １～４３で指定して下さい")}; }},
        {"Form2 Button2 (stop)",
         [] {
             Form2->show();
             QApplication::setActiveWindow(Form2);
             Form2->Button2->setFocus();
             return Form2->Button2;
         },
         [] { Form2->setResult(-1); },
         [] { return !Form2->isVisible() && Form2->result() == QDialog::Rejected; }},
    };
    for (const Row &row : rows) {
        for (const Key &key : kPressKeys) {
            const std::string what = std::string(row.button) + ", " + key.name;
            prompt.clear();
            row.prepare();
            QWidget *button = row.focus();
            ASSERT_EQ(QApplication::focusWidget(), button) << what;
            ASSERT_FALSE(row.handlerRan()) << what;
            pressFocused(key);
            waitUntilIdle(); // the draw runs on after its button
            EXPECT_TRUE(row.handlerRan()) << what;
            Form2->hide();
        }
    }
}

// Holding the key down presses once, on the release, as with Space.
TEST_F(KeysTest, HeldReturnClicksOnceOnRelease)
{
    int clicks = 0;
    QObject::connect(button("Button2"), &QPushButton::clicked, Form1, [&] { ++clicks; });
    tabFromReset(0);
    QTest::keyPress(button("Button2"), Qt::Key_Return);
    EXPECT_TRUE(button("Button2")->isDown());
    EXPECT_EQ(clicks, 0);
    QTest::simulateEvent(button("Button2"), true, Qt::Key_Return, Qt::NoModifier, QString(),
                         true); // auto-repeat
    QTest::keyRelease(button("Button2"), Qt::Key_Return);
    EXPECT_FALSE(button("Button2")->isDown());
    EXPECT_EQ(clicks, 1);
}

// During a draw "やりなおし" has the focus: Return or keypad Enter stops the
// flicker at once, and no closing remark follows.
TEST_F(KeysTest, EnterDuringTheDrawingResets)
{
    for (const Key &key : {kPressKeys[0], kPressKeys[1]}) {
        Form1->Button2Click(button("Button2"));
        speech->panels.clear();
        int shown = 0;
        QWidget *focusWhenPressed = nullptr;
        const auto connection = QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
            ++shown;
            if (d != 9)
                return;
            QTimer::singleShot(0, Form1, [&] {
                QApplication::setActiveWindow(Form1); // back from the remark, as the window manager does
                focusWhenPressed = QApplication::focusWidget();
                pressFocused(key);
            });
        });
        tabFromReset(-1);
        pressFocused(kPressKeys[2]); // Space on "当てるでぇー"
        waitUntilIdle();
        QObject::disconnect(connection);

        EXPECT_EQ(focusWhenPressed, button("Button2")) << key.name;
        EXPECT_EQ(shown, 10) << key.name;
        EXPECT_EQ(speech->panels, std::vector<int>{1}) << key.name;
        for (widgets::BallImage *image : slotImages())
            EXPECT_EQ(image->picture(), forms_->pictures().picture(0)) << key.name;
        EXPECT_TRUE(button("Button6")->isEnabled()) << key.name;
    }
}

// Enter in the number-entry window's field presses no button: none is a
// default button.
TEST_F(KeysTest, EnterOutsideAButtonPressesNone)
{
    Form2->show();
    QApplication::setActiveWindow(Form2);
    Form2->cbx1->setFocus();
    Form2->cbx1->setEditText(QStringLiteral("7"));
    Form2->setResult(-1);
    for (const Key &key : {kPressKeys[0], kPressKeys[1]}) {
        ASSERT_TRUE(Form2->cbx1->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == Form2->cbx1);
        pressFocused(key);
        EXPECT_TRUE(Form2->isVisible()) << key.name;
        EXPECT_EQ(Form2->result(), -1) << key.name;
        EXPECT_TRUE(prompt.events.isEmpty()) << key.name;
    }
    Form2->hide();
}
