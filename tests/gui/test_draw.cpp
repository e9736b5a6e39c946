// The draw sequence, the reset, the hidden count field and history list.
#include "DropSeeds.h"
#include "FormsFixture.h"
#include "PictureTesting.h"
#include "RecordingMascot.h"
#include "SpeechRecorder.h"
#include "UserInput.h"

#include "engine/Combinations.h"
#include "platform/DataFolders.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <memory>
#include <set>
#include <vector>

namespace {

using Combination = std::array<int, 6>;

const QString kDrawCaption = QStringLiteral("当てるでぇー");
const QString kDrawingCaption = QStringLiteral("当てるでぇー　　ってホンマか？");
const QString kDecided = QStringLiteral(" 番号が決定しました。");

// The closing remarks are panels 2 to 6; the opening one is panel 1.
bool isClosingRemark(int panel)
{
    return panel >= 2 && panel <= 6;
}

class DrawTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        begin(seedWhereNextDropsPass(6));
    }
    void TearDown() override
    {
        speechRecorder.reset();
        FormsFixture::TearDown();
    }

    // The windows anew with `seed`, greeted, and what the tests record
    // connected to them.
    void begin(unsigned seed)
    {
        speechRecorder.reset(); // it watches the speech window, made anew
        startForms(seed);
        showMainGreeted(seed);
        speechRecorder = std::make_unique<SpeechRecorder>();
        statuses.clear();
        shownDraws.clear();
        shownCombinations.clear();
        QObject::connect(named<QStatusBar>("StatusBar1"), &QStatusBar::messageChanged, Form1,
                         [this](const QString &text) { statuses << text; });
        QObject::connect(&state(), &DrawState::frameShown, Form1, [this](int d) {
            Combination shown{};
            for (int p = 0; p < 6; ++p) {
                shown[p] = table().result(p, d);
                EXPECT_EQ(slotImages()[p]->picture(), picture(shown[p]));
            }
            shownDraws.push_back(d);
            shownCombinations.push_back(shown);
        });
    }

    const QImage &picture(int index) { return forms_->pictures().picture(index); }

    // A ball fixed at slot (1..6) by the rules; the seeds these tests use
    // let the offers pass.
    void fix(int slot, int number) { ASSERT_TRUE(fixByRules(slot, number)) << slot << ": " << number; }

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

    // Both ends are included: numbers(1, 3) gives "1", "2", "3".
    static QStringList numbers(int from, int to)
    {
        QStringList list;
        for (int i = from; i <= to; ++i)
            list << QString::number(i);
        return list;
    }

    void expectIdleAfterSequence()
    {
        EXPECT_TRUE(state().isIdle());
        EXPECT_TRUE(button("Button6")->isEnabled());
        EXPECT_TRUE(button("Button1")->isEnabled());
        EXPECT_EQ(button("Button6")->text(), kDrawCaption);
        EXPECT_TRUE(Form3->isEnabled());
        for (auto *label : slotLabels())
            EXPECT_TRUE(label->isEnabled());
    }

    QStringList statuses;
    std::vector<int> shownDraws;
    // Entry k - 1 holds draw k, as long as the draws are shown in order from 1.
    std::vector<Combination> shownCombinations;
    std::unique_ptr<SpeechRecorder> speechRecorder;
    // The reference holds only between SetUp and TearDown, while the recorder exists.
    std::vector<int> &speechPanels() { return speechRecorder->panels; }
};

} // namespace

// Nothing fixed: fifty different sorted combinations, counted on the status
// line, the history "1".."50" with "50" selected, a remark, the pick stays.
TEST_F(DrawTest, FullSequenceWithNothingFixed)
{
    QString captionWhileDrawing;
    bool paletteEnabledWhileDrawing = true, labelsEnabledWhileDrawing = true;
    QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
        if (d != 10)
            return;
        captionWhileDrawing = button("Button6")->text();
        paletteEnabledWhileDrawing = Form3->isEnabled();
        labelsEnabledWhileDrawing = textLabel("lbF1")->isEnabled();
    });
    drawToTheEnd();

    EXPECT_EQ(state().combinationCount(), engine::kAllCombinations);
    EXPECT_EQ(state().drawCount(), 50);
    EXPECT_EQ(captionWhileDrawing, kDrawingCaption);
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
        EXPECT_EQ(slotImages()[p]->picture(), picture(shownCombinations.back()[p]));
        EXPECT_TRUE(slotImages()[p]->accessibleName().endsWith(QString::number(shownCombinations.back()[p])))
            << slotImages()[p]->accessibleName().toStdString();
    }

    ASSERT_GE(statuses.size(), 51);
    EXPECT_EQ(statuses[0], QStringLiteral(" 1回目、 抽選中・・・"));
    EXPECT_TRUE(statuses.contains(QStringLiteral(" 50回目、 抽選中・・・")));
    EXPECT_EQ(statuses.last(), kDecided);
    EXPECT_EQ(named<QLineEdit>("Edit1")->text(), QStringLiteral("50"));

    EXPECT_EQ(historyEntries(), numbers(1, 50));
    EXPECT_EQ(named<QComboBox>("ComboBox1")->currentText(), QStringLiteral("50"));
    EXPECT_TRUE(named<QComboBox>("ComboBox1")->isEnabled());

    // The opening remark, then one of the five closing ones.
    ASSERT_EQ(speechPanels().size(), 2u);
    EXPECT_EQ(speechPanels()[0], 1);
    EXPECT_TRUE(isClosingRemark(speechPanels()[1])) << speechPanels()[1];
    expectIdleAfterSequence();
}

// The draw button only starts the draw: it returns before anything queued
// has run, and the remark and the frames follow from the event loop. Pressed
// again while the draw runs, it starts no second one.
TEST_F(DrawTest, TheDrawButtonOnlyStartsTheDraw)
{
    bool queuedRan = false;
    QTimer::singleShot(0, Form1, [&] { queuedRan = true; });
    draw();
    EXPECT_FALSE(queuedRan);
    EXPECT_EQ(state().activity(), Activity::OpeningRemark);
    EXPECT_TRUE(shownCombinations.empty());
    EXPECT_EQ(button("Button6")->text(), kDrawingCaption);

    QObject::connect(&state(), &DrawState::frameShown, Form1, [this](int d) {
        if (d == 10)
            draw();
    });
    waitUntilIdle();
    EXPECT_TRUE(queuedRan);
    EXPECT_EQ(shownCombinations.size(), 50u);
    ASSERT_EQ(speechPanels().size(), 2u);
    EXPECT_EQ(speechPanels()[0], 1);
    EXPECT_TRUE(isClosingRemark(speechPanels()[1])) << speechPanels()[1];
    EXPECT_EQ(historyEntries(), numbers(1, 50));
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
        begin(seedWhereNextDropsPass(static_cast<int>(c.fixed.size())));
        for (auto [slot, number] : c.fixed)
            fix(slot, number);
        drawToTheEnd();
        EXPECT_EQ(state().drawCount(), c.count);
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
    drawToTheEnd();

    EXPECT_LE(shownCombinations.size(), 10u);
    EXPECT_GE(shownCombinations.size(), 9u);
    EXPECT_EQ(speechPanels(), std::vector<int>{1});
    for (auto *image : slotImages()) {
        EXPECT_EQ(image->picture(), picture(0));
        EXPECT_TRUE(image->accessibleName().endsWith(QStringLiteral("おまかせ")));
    }
    EXPECT_EQ(statusLine(), kDecided);
    EXPECT_EQ(historyEntries(), numbers(1, 50));
    EXPECT_EQ(named<QComboBox>("ComboBox1")->currentText(), QStringLiteral("50"));
    EXPECT_TRUE(named<QComboBox>("ComboBox1")->isEnabled());
    expectIdleAfterSequence();

    // Every entry of the history now shows blank balls.
    named<QComboBox>("ComboBox1")->setCurrentIndex(24);
    Form1->ComboBox1Change(named<QComboBox>("ComboBox1"));
    for (auto *image : slotImages())
        EXPECT_EQ(image->picture(), picture(0));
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
        EXPECT_EQ(state().drawCount(), c.drawCount) << c.text.toStdString();
        EXPECT_EQ(button("Button1")->isEnabled(), c.button1Enabled) << c.text.toStdString();
        EXPECT_EQ(statusLine(), c.status) << c.text.toStdString();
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
    drawToTheEnd();
    const QString status = statusLine();
    named<QLineEdit>("Edit1")->setText(QStringLiteral("50"));
    EXPECT_EQ(statusLine(), status);
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 50);
}

// Choosing an entry of the history shows that draw again, fixed slots included.
TEST_F(DrawTest, HistorySelectionShowsThatDraw)
{
    fix(3, 20);
    drawToTheEnd();
    ASSERT_EQ(shownCombinations.size(), 50u);
    const QColor frame = slotShapes()[2]->brushColor();
    for (int k : {1, 17, 50}) {
        named<QComboBox>("ComboBox1")->setCurrentIndex(k - 1);
        Form1->ComboBox1Change(named<QComboBox>("ComboBox1"));
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(slotImages()[p]->picture(), picture(shownCombinations[k - 1][p]));
        EXPECT_EQ(slotImages()[2]->picture(), picture(20));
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
    QSignalSpy closed(&state(), &DrawState::closed);
    QObject::connect(named<QStatusBar>("StatusBar1"), &QStatusBar::messageChanged, Form1,
                     [](const QString &now) {
                         if (now == QStringLiteral(" 5回目、 抽選中・・・"))
                             QTimer::singleShot(0, Form1, [] { Form1->close(); });
                     });
    draw();
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    EXPECT_TRUE(forms_->pictures().released());
    EXPECT_LE(shownCombinations.size(), 5u);
    EXPECT_EQ(speechPanels(), std::vector<int>{1});
    EXPECT_NE(statusLine(), kDecided);
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 0);
}

// Once with the real timings: 66 ms a combination and 2 s a remark.
TEST_F(DrawTest, RealTimings)
{
    runtime::setTimeScale(1.0);
    std::vector<qint64> shownAt;
    QElapsedTimer clock;
    QObject::connect(&state(), &DrawState::frameShown, Form1,
                     [&](int) { shownAt.push_back(clock.elapsed()); });
    clock.start();
    drawToTheEnd();
    const qint64 total = clock.elapsed();
    ASSERT_EQ(shownAt.size(), 50u);
    EXPECT_GE(shownAt.front(), 2000); // after the opening remark
    for (size_t i = 1; i < shownAt.size(); ++i)
        EXPECT_GE(shownAt[i] - shownAt[i - 1], 66) << "between draws " << i << " and " << i + 1;
    EXPECT_GE(total, 2000 + 50 * 66 + 2000);
}

// The picture view opened from the window menu while the flicker runs, and
// its button for a whole set pressed there: the flicker goes on at its pace
// to the end and its closing remark, and no set is loaded or presented
// meanwhile, though one lies ready in the picture folder.
TEST_F(DrawTest, PictureViewOpenedDuringTheFlicker)
{
    const QRgb setColour = qRgb(0, 0, 255);
    const QString folder = platform::userDataFolder() + QStringLiteral("/picture");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Gone again after the test, whatever became of it: the sealed folders
    // are the whole program's.
    const auto removeSet = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    for (int i = 0; i < kPictureCount; ++i)
        ASSERT_TRUE(solid(38, 38, setColour)
                        .save(folder + QStringLiteral("/%1.bmp").arg(i, 2, 10, QLatin1Char('0')), "BMP"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    activate(Form1);
    runtime::setTimeScale(0.1);

    auto *pageControl = named<QTabWidget>("PageControl1");
    ASSERT_EQ(pageControl->currentIndex(), 0);
    std::vector<Activity> activities;
    QObject::connect(&state(), &DrawState::activityChanged, Form1,
                     [&](Activity a) { activities.push_back(a); });
    std::vector<int> pagesDuringDraw;
    QObject::connect(pageControl, &QTabWidget::currentChanged, Form1, [&](int page) {
        if (state().isDrawing())
            pagesDuringDraw.push_back(page);
    });

    // The menu is answered once it has the keyboard: the second item.
    QAction *viewAction = named<QMenu>("windowMenu")->findChild<QAction *>(QStringLiteral("pictureView"));
    ASSERT_NE(viewAction, nullptr);
    bool menuAnswered = false;
    QTimer menuAnswer;
    QObject::connect(&menuAnswer, &QTimer::timeout, Form1, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || QGuiApplication::focusWindow() != menu->windowHandle())
            return;
        menuAnswer.stop();
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(menu->activeAction(), viewAction);
        QTest::keyClick(menu, Qt::Key_Return);
        menuAnswered = true;
    });

    std::vector<qint64> shownAt;
    std::vector<int> pageAtFrame;
    int framesAfterLoadPressed = 0;
    bool loadPressed = false, viewOpenWhenPressed = false;
    QElapsedTimer clock;
    QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
        shownAt.push_back(clock.elapsed());
        pageAtFrame.push_back(pageControl->currentIndex());
        if (loadPressed)
            ++framesAfterLoadPressed;
        if (d == 5) {
            // A right-click opens the menu, which runs until answered.
            QTimer::singleShot(0, Form1, [&] {
                menuAnswer.start(5);
                QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, QPoint(200, 30));
            });
        }
        if (menuAnswered && !loadPressed && !QApplication::activePopupWidget()) {
            loadPressed = true;
            viewOpenWhenPressed = Form1->height() == TForm1::kViewHeight && button("Button5")->isVisible();
            click(button("Button5"));
        }
    });
    clock.start();
    drawToTheEnd();

    EXPECT_TRUE(menuAnswered);
    EXPECT_TRUE(loadPressed);
    EXPECT_TRUE(viewOpenWhenPressed);
    EXPECT_GT(framesAfterLoadPressed, 0);
    // Every frame came, none sooner than its time after the one before.
    ASSERT_EQ(shownAt.size(), 50u);
    const int frameMs = runtime::scaledMs(66);
    for (size_t i = 1; i < shownAt.size(); ++i)
        EXPECT_GE(shownAt[i] - shownAt[i - 1], frameMs) << "between draws " << i << " and " << i + 1;
    EXPECT_EQ(pagesDuringDraw, std::vector<int>{});
    EXPECT_EQ(pageAtFrame, std::vector<int>(50, 0));
    EXPECT_EQ(std::count(activities.begin(), activities.end(), Activity::Presentation), 0);
    // The set stayed in its folder.
    EXPECT_NE(picture(1).pixel(19, 19), setColour);
    EXPECT_TRUE(prompt.errorReports.isEmpty());

    // The draw ended as ever, with the view still open.
    ASSERT_EQ(speechPanels().size(), 2u);
    EXPECT_EQ(speechPanels()[0], 1);
    EXPECT_TRUE(isClosingRemark(speechPanels()[1])) << speechPanels()[1];
    EXPECT_EQ(statusLine(), kDecided);
    EXPECT_EQ(historyEntries(), numbers(1, 50));
    EXPECT_EQ(Form1->height(), TForm1::kViewHeight);
    expectIdleAfterSequence();
}

namespace {

// The draw with a mascot that keeps each remark up until told.
class HeldRemarkTest : public FormsFixture {
protected:
    Mascot *mascot() override { return &recording; }
    void SetUp() override
    {
        FormsFixture::SetUp();
        startForms(seedWhereNextDropsPass(1));
        showOnScreenGreeted(seed_);
        recording.holding = true;
    }

    RecordingMascot recording;
};

} // namespace

// A message box opened while the opening remark shows takes its Return and
// closes, with the remark still up; the main window meanwhile drops a click
// on the reset and a key, and the draw goes on once she has finished.
TEST_F(HeldRemarkTest, AMessageBoxAnswersWhileARemarkShows)
{
    ASSERT_TRUE(fixByRules(3, 7));
    Form1->Button1Click(button("Button6"));
    ASSERT_EQ(state().activity(), Activity::OpeningRemark);
    ASSERT_TRUE(recording.speaking());

    int answer = -1;
    bool remarkUpWhenAnswered = false;
    QTimer::singleShot(0, Form1, [&] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("ざわもり"), QStringLiteral("はい？"),
                        QMessageBox::Ok, Form1);
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, &box, [&] {
            if (!box.isVisible())
                return;
            answerer.stop();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        answerer.start(10);
        // Should the key not reach the box, the test fails rather than hangs.
        QTimer::singleShot(10000, &box, [&box] { box.done(-2); });
        answer = box.exec();
        remarkUpWhenAnswered = recording.speaking() && state().activity() == Activity::OpeningRemark;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answer != -1, 20000);
    EXPECT_EQ(answer, QMessageBox::Ok);
    EXPECT_TRUE(remarkUpWhenAnswered);

    // Still the remark: the reset is neither clicked nor pressed.
    ASSERT_TRUE(recording.speaking());
    const QString status = statusLine();
    click(button("Button2"));
    activate(Form1);
    ASSERT_EQ(QApplication::focusWidget(), button("Button2"));
    QTest::keyClick(Form1->windowHandle(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_TRUE(table().isFixed(2));
    EXPECT_EQ(table().FixedNumbers[2], 7);
    EXPECT_EQ(statusLine(), status);
    EXPECT_EQ(state().activity(), Activity::OpeningRemark);

    recording.finish(); // the flicker runs to the closing remark
    QTRY_COMPARE_WITH_TIMEOUT(state().activity(), Activity::ClosingRemark, 20000);
    recording.finish();
    waitUntilIdle();
    EXPECT_TRUE(table().isFixed(2));
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 50);
    ASSERT_EQ(recording.appearances.size(), 3);
    EXPECT_EQ(recording.appearances[1], QStringLiteral("say:0"));
    EXPECT_TRUE(recording.appearances[2].startsWith(QStringLiteral("say:")))
        << recording.appearances[2].toStdString();
}
