// The draw sequence, the reset, the hidden count field and history list.
#include "FormsFixture.h"
#include "SpeechRecorder.h"

#include "engine/Combinations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <memory>
#include <set>
#include <vector>

namespace {

using Combination = std::array<int, 6>;

class DrawTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        speechRecorder = std::make_unique<SpeechRecorder>();
        showMain(20261215);
        QObject::connect(named<QStatusBar>("StatusBar1"), &QStatusBar::messageChanged, Form1,
                         [this](const QString &text) { statuses << text; });
        QObject::connect(Form1, &TForm1::combinationShown, Form1, [this](int d) {
            Combination shown{};
            for (int p = 0; p < 6; ++p) {
                shown[p] = Form1->drawTable().result(p, d);
                EXPECT_EQ(slotImages()[p]->picture(), Form1->picture(shown[p]));
            }
            shownDraws.push_back(d);
            shownCombinations.push_back(shown);
        });
    }
    void TearDown() override
    {
        speechRecorder.reset();
        FormsFixture::TearDown();
    }

    void fix(int slot, int number) { Form1->fixSlot(slot - 1, number); }

    void draw() { Form1->Button1Click(button("Button6")); }

    // Presses the reset from the event loop once the status line reads `text`.
    void resetWhenStatusReads(const QString &text)
    {
        QObject::connect(named<QStatusBar>("StatusBar1"), &QStatusBar::messageChanged, Form1,
                         [text](const QString &now) {
                             if (now == text)
                                 QTimer::singleShot(0, Form1, [] { button("Button2")->click(); });
                         });
    }

    QStringList historyEntries() const
    {
        QStringList entries;
        for (int i = 0; i < named<QComboBox>("ComboBox1")->count(); ++i)
            entries << named<QComboBox>("ComboBox1")->itemText(i);
        return entries;
    }

    static QStringList numbers(int from, int to)
    {
        QStringList list;
        for (int i = from; i <= to; ++i)
            list << QString::number(i);
        return list;
    }

    void expectIdleAfterSequence()
    {
        EXPECT_TRUE(button("Button6")->isEnabled());
        EXPECT_TRUE(button("Button1")->isEnabled());
        EXPECT_EQ(button("Button6")->text(), QStringLiteral("当てるでぇー"));
        EXPECT_TRUE(Form3->isEnabled());
        for (auto *label : slotLabels())
            EXPECT_TRUE(label->isEnabled());
    }

    QStringList statuses;
    std::vector<int> shownDraws;
    std::vector<Combination> shownCombinations;
    std::unique_ptr<SpeechRecorder> speechRecorder;
    std::vector<int> &speechPanels() { return speechRecorder->panels; }
};

} // namespace

// Nothing fixed: fifty different sorted combinations, counted on the status
// line, the history "1".."50" with "50" selected, a remark, the pick stays.
TEST_F(DrawTest, FullSequenceWithNothingFixed)
{
    QString captionWhileDrawing;
    bool paletteEnabledWhileDrawing = true, labelsEnabledWhileDrawing = true;
    QObject::connect(Form1, &TForm1::combinationShown, Form1, [&](int d) {
        if (d != 10)
            return;
        captionWhileDrawing = button("Button6")->text();
        paletteEnabledWhileDrawing = Form3->isEnabled();
        labelsEnabledWhileDrawing = textLabel("lbF1")->isEnabled();
    });
    draw();

    EXPECT_EQ(Form1->combinationCount(), engine::kAllCombinations);
    EXPECT_EQ(Form1->drawCount(), 50);
    EXPECT_EQ(captionWhileDrawing, QStringLiteral("当てるでぇー　　ってホンマか？"));
    EXPECT_FALSE(paletteEnabledWhileDrawing);
    EXPECT_FALSE(labelsEnabledWhileDrawing);

    ASSERT_EQ(shownCombinations.size(), 50u);
    std::set<Combination> distinct(shownCombinations.begin(), shownCombinations.end());
    EXPECT_EQ(distinct.size(), 50u);
    for (const Combination &c : shownCombinations) {
        EXPECT_GE(c[0], 1);
        EXPECT_LE(c[5], 43);
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()) && std::adjacent_find(c.begin(), c.end()) == c.end());
    }
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(slotImages()[p]->picture(), Form1->picture(shownCombinations.back()[p]));
        EXPECT_TRUE(slotImages()[p]->accessibleName().endsWith(QString::number(shownCombinations.back()[p])))
            << slotImages()[p]->accessibleName().toStdString();
    }

    ASSERT_GE(statuses.size(), 51);
    EXPECT_EQ(statuses[0], QStringLiteral(" 1回目、 抽選中・・・"));
    EXPECT_TRUE(statuses.contains(QStringLiteral(" 50回目、 抽選中・・・")));
    EXPECT_EQ(statuses.last(), QStringLiteral(" 番号が決定しました。"));
    EXPECT_EQ(named<QLineEdit>("Edit1")->text(), QStringLiteral("50"));

    EXPECT_EQ(historyEntries(), numbers(1, 50));
    EXPECT_EQ(named<QComboBox>("ComboBox1")->currentText(), QStringLiteral("50"));
    EXPECT_TRUE(named<QComboBox>("ComboBox1")->isEnabled());

    ASSERT_EQ(speechPanels().size(), 2u);
    EXPECT_EQ(speechPanels()[0], 1);
    const int r = static_cast<int>((Form1->randomState() >> 32) & 0x7fffffff) % 10;
    const int expected = r <= 3 ? 2 : r <= 6 ? 3 : r - 3; // 7, 8, 9 give panels 4, 5, 6
    EXPECT_EQ(speechPanels()[1], expected);
    expectIdleAfterSequence();
}

// Few combinations: each is shown exactly once, retries cost no wait.
TEST_F(DrawTest, SmallCountsShowEachCombinationOnce)
{
    struct Case {
        std::vector<std::pair<int, int>> fixed; // slot, number
        int count;
    };
    const std::vector<Case> cases{{{{6, 6}}, 1}, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 12}}, 7}};
    for (const Case &c : cases) {
        Form1->Button2Click(button("Button2"));
        shownCombinations.clear();
        speechPanels().clear();
        for (auto [slot, number] : c.fixed)
            fix(slot, number);
        draw();
        EXPECT_EQ(Form1->drawCount(), c.count);
        EXPECT_EQ(named<QLineEdit>("Edit1")->text(), QString::number(c.count));
        ASSERT_EQ(shownCombinations.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(std::set<Combination>(shownCombinations.begin(), shownCombinations.end()).size(),
                  static_cast<size_t>(c.count));
        for (const Combination &shown : shownCombinations)
            for (auto [slot, number] : c.fixed)
                EXPECT_EQ(shown[slot - 1], number);
        EXPECT_EQ(historyEntries(), numbers(1, c.count));
        EXPECT_EQ(speechPanels().size(), 2u);
        expectIdleAfterSequence();
    }
}

// The reset during the drawing stops it at once: nothing more is shown, no
// remark, blank balls, and the history still lists the fifty draws.
TEST_F(DrawTest, ResetDuringTheDrawingStopsIt)
{
    resetWhenStatusReads(QStringLiteral(" 10回目、 抽選中・・・"));
    draw();

    EXPECT_LE(shownCombinations.size(), 10u);
    EXPECT_GE(shownCombinations.size(), 9u);
    EXPECT_EQ(speechPanels(), std::vector<int>{1});
    for (auto *image : slotImages()) {
        EXPECT_EQ(image->picture(), Form1->picture(0));
        EXPECT_TRUE(image->accessibleName().endsWith(QStringLiteral("おまかせ")));
    }
    EXPECT_EQ(Form1->statusText(), QStringLiteral(" 番号が決定しました。"));
    EXPECT_EQ(historyEntries(), numbers(1, 50));
    EXPECT_EQ(named<QComboBox>("ComboBox1")->currentText(), QStringLiteral("50"));
    EXPECT_TRUE(named<QComboBox>("ComboBox1")->isEnabled());
    expectIdleAfterSequence();

    // Every entry of the history now shows blank balls.
    named<QComboBox>("ComboBox1")->setCurrentIndex(24);
    Form1->ComboBox1Change(named<QComboBox>("ComboBox1"));
    for (auto *image : slotImages())
        EXPECT_EQ(image->picture(), Form1->picture(0));
}

// The count field: what each text does to the count, the button and the status line.
TEST_F(DrawTest, CountFieldTable)
{
    struct Case {
        QString text;
        int drawCount;
        bool button1Enabled;
        QString status;
        bool warned;
    };
    const QString accepted = QStringLiteral(" 抽選ボタンで抽選します。");
    const QString notANumber = QStringLiteral(" 回数は整数で！");
    const std::vector<Case> cases{
        {QStringLiteral("-30"), 30, true, accepted, false},
        {QStringLiteral("2000"), 2000, true, accepted, false},
        {QStringLiteral("7"), 7, true, accepted, false},
        {QStringLiteral("abc"), 7, false, notANumber, false}, // the count stays
        {QStringLiteral("2001"), 0, false, notANumber, true},
        {QStringLiteral("-2147483648"), 0, false, notANumber, true},
    };
    for (const Case &c : cases) {
        Form1->Button2Click(button("Button2"));
        if (c.text == QStringLiteral("abc"))
            named<QLineEdit>("Edit1")->setText(QStringLiteral("7"));
        prompt.clear();
        named<QLineEdit>("Edit1")->setText(c.text);
        EXPECT_EQ(Form1->drawCount(), c.drawCount) << c.text.toStdString();
        EXPECT_EQ(button("Button1")->isEnabled(), c.button1Enabled) << c.text.toStdString();
        EXPECT_EQ(Form1->statusText(), c.status) << c.text.toStdString();
        if (c.warned) {
            EXPECT_EQ(prompt.messages,
                      QStringList{QStringLiteral(
                          " 1000回ぐらいって云うてたやんか。\n\n 倍以上も入れたら「どぅもならんなぁ」")});
            EXPECT_TRUE(prompt.beeps.empty());
            EXPECT_EQ(named<QLineEdit>("Edit1")->text(), QString());
        } else {
            EXPECT_TRUE(prompt.messages.isEmpty()) << c.text.toStdString();
        }
    }
}

// Assigning the text the field already holds runs nothing.
TEST_F(DrawTest, SameCountTextRunsNoHandler)
{
    draw();
    const QString status = Form1->statusText();
    named<QLineEdit>("Edit1")->setText(QStringLiteral("50"));
    EXPECT_EQ(Form1->statusText(), status);
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 50);
}

// Six fixed positions: the guard warns, restores the controls, and the
// sequence ends without history or remark.
TEST_F(DrawTest, AllFixedGuard)
{
    for (int slot = 1; slot <= 6; ++slot)
        fix(slot, slot * 5);
    draw();
    EXPECT_EQ(prompt.events, (QStringList{QStringLiteral("beep:warning"),
                                          QStringLiteral("message: 全部固定じゃ「どぅもならんなぁ」")}));
    EXPECT_TRUE(shownCombinations.empty());
    EXPECT_EQ(Form1->statusText(), QStringLiteral(" 1回目、 抽選中・・・"));
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 0);
    EXPECT_EQ(speechPanels(), std::vector<int>{1});
    expectIdleAfterSequence();
}

// Choosing an entry of the history shows that draw again, fixed slots included.
TEST_F(DrawTest, HistorySelectionShowsThatDraw)
{
    fix(3, 20);
    draw();
    const QColor frame = slotShapes()[2]->brushColor();
    for (int k : {1, 17, 50}) {
        named<QComboBox>("ComboBox1")->setCurrentIndex(k - 1);
        Form1->ComboBox1Change(named<QComboBox>("ComboBox1"));
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(slotImages()[p]->picture(), Form1->picture(shownCombinations[k - 1][p]));
        EXPECT_EQ(slotImages()[2]->picture(), Form1->picture(20));
        EXPECT_EQ(slotShapes()[2]->brushColor(), frame);
    }
}

// The hidden check boxes only enable and clear each other.
TEST_F(DrawTest, CheckBoxesEnableEachOther)
{
    named<QCheckBox>("CheckBox1")->setChecked(true);
    Form1->CheckBoxNClick(named<QCheckBox>("CheckBox1"));
    EXPECT_TRUE(named<QCheckBox>("CheckBox2")->isEnabled());
    named<QCheckBox>("CheckBox2")->setChecked(true);
    Form1->CheckBoxNClick(named<QCheckBox>("CheckBox2"));
    EXPECT_TRUE(named<QCheckBox>("CheckBox2")->isChecked());
    named<QCheckBox>("CheckBox1")->setChecked(false);
    Form1->CheckBoxNClick(named<QCheckBox>("CheckBox1"));
    EXPECT_FALSE(named<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_FALSE(named<QCheckBox>("CheckBox2")->isEnabled());
}

// Closing the main window during the drawing ends the sequence before it
// shows anything more; the farewell shows and the pictures are gone.
TEST_F(DrawTest, ClosingDuringTheDrawingEndsTheSequence)
{
    QObject::connect(named<QStatusBar>("StatusBar1"), &QStatusBar::messageChanged, Form1,
                     [](const QString &now) {
                         if (now == QStringLiteral(" 5回目、 抽選中・・・"))
                             QTimer::singleShot(0, Form1, [] { Form1->close(); });
                     });
    draw();
    EXPECT_TRUE(Form1->picturesReleased());
    EXPECT_LE(shownCombinations.size(), 5u);
    EXPECT_EQ(speechPanels(), std::vector<int>{1});
    EXPECT_NE(Form1->statusText(), QStringLiteral(" 番号が決定しました。"));
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 0);
}

// The wait returns at once for no time, and processes events for any time.
TEST_F(DrawTest, DelayWithMessagesProcessesEventsOnlyForPositiveTimes)
{
    runtime::setTimeScale(1.0);
    for (int ms : {0, -5}) {
        bool ran = false;
        QTimer::singleShot(0, Form1, [&] { ran = true; });
        Form1->DelayWithMessages(ms);
        EXPECT_FALSE(ran) << ms;
        QCoreApplication::processEvents();
    }
    bool ran = false;
    QTimer::singleShot(0, Form1, [&] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    Form1->DelayWithMessages(30);
    EXPECT_TRUE(ran);
    EXPECT_GE(clock.elapsed(), 30);
}

// Once with the real timings: 66 ms a combination and 2 s a remark.
TEST_F(DrawTest, RealTimings)
{
    runtime::setTimeScale(1.0);
    std::vector<qint64> shownAt;
    QElapsedTimer clock;
    QObject::connect(Form1, &TForm1::combinationShown, Form1,
                     [&](int) { shownAt.push_back(clock.elapsed()); });
    clock.start();
    draw();
    const qint64 total = clock.elapsed();
    ASSERT_EQ(shownAt.size(), 50u);
    for (size_t i = 1; i < shownAt.size(); ++i)
        EXPECT_GE(shownAt[i] - shownAt[i - 1], 66) << "between draws " << i << " and " << i + 1;
    EXPECT_GE(total, 2000 + 50 * 66 + 2000);
}
