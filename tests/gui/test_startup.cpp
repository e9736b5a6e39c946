// Start-up, the reset state, resizing, the picture set and closing.
#include "DropSeeds.h"
#include "FormsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

#include <array>
#include <functional>
#include <set>
#include <vector>

namespace {

// Counts how often a window is shown, and how long each showing lasted.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(QWidget *window) { window->installEventFilter(this); }
    int shows = 0;
    std::vector<qint64> durationsMs;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
            clock_.start();
        } else if (event->type() == QEvent::Hide && clock_.isValid()) {
            durationsMs.push_back(clock_.elapsed());
            clock_.invalidate();
        }
        return false;
    }

private:
    QElapsedTimer clock_;
};

bool isCream(QRgb pixel)
{
    return pixel == qRgb(255, 255, 230);
}

// Rows that hold dark (digit) pixels, as [first, last].
std::pair<int, int> darkRows(const QImage &image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

class StartupTest : public FormsFixture {
protected:
    const QImage &picture(int index) { return forms_->pictures().picture(index); }
};

} // namespace

// The windows come up in the program's order: the palette is on screen
// before the main window is shown; nothing else shows by itself.
TEST_F(StartupTest, PaletteIsVisibleBeforeTheMainWindow)
{
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(formQumbo->isVisible());
    EXPECT_FALSE(formQumboSpk->isVisible());
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Zawamori"));
}

// Showing the main window leaves every slot open and blank and every
// bookkeeping control hidden, whatever the layout carried.
TEST_F(StartupTest, FirstShowingResetsEverySlotAndKeepsBookkeepingHidden)
{
    showMain();
    EXPECT_EQ(Form1->size(), QSize(TForm1::kClientWidth, TForm1::kCompactHeight));
    const QColor buttonFace = Form1->palette().color(QPalette::Button);
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(slotImages()[s]->picture(), picture(0)) << "slot " << s + 1;
        EXPECT_EQ(slotLabels()[s]->text(), QStringLiteral("おまかせ"));
        EXPECT_TRUE(slotLabels()[s]->isEnabled());
        EXPECT_EQ(slotShapes()[s]->brushColor(), buttonFace);
    }
    EXPECT_EQ(textLabel("Label1")->text(), QStringLiteral("　回数"));
    EXPECT_EQ(statusLine(), QStringLiteral(" 回数を入力"));
    EXPECT_EQ(named<QLineEdit>("Edit1")->text(), QStringLiteral("50"));
    EXPECT_EQ(state().drawCount(), 50);
    EXPECT_TRUE(button("btnView")->isEnabled());
    EXPECT_EQ(named<QStatusBar>("StatusBar1")->y(), 168);
    EXPECT_TRUE(button("Button6")->isVisible());
    EXPECT_TRUE(button("Button2")->isVisible());
    EXPECT_TRUE(button("Button2")->hasFocus() || QApplication::focusWidget() == nullptr);

    drawToTheEnd(); // a whole draw must not reveal any of them either
    const std::vector<QWidget *> hidden{textLabel("Label1"),
                                        textLabel("Label2"),
                                        named<QLineEdit>("Edit1"),
                                        button("Button1"),
                                        named<QComboBox>("ComboBox1"),
                                        named<QStatusBar>("StatusBar1"),
                                        named<QCheckBox>("CheckBox1"),
                                        named<QCheckBox>("CheckBox2"),
                                        button("btnView"),
                                        named<QLabel>("pnlDbg")};
    for (QWidget *control : hidden)
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
}

// Showing again after a minimise does not reset or reseed.
TEST_F(StartupTest, ShowHandlerRunsOnce)
{
    showMain(seedWhereNextDropPasses());
    ASSERT_TRUE(fixByRules(3, 7));
    Form1->hide();
    Form1->show();
    EXPECT_EQ(table().FixedFlags[2], 1);
    EXPECT_EQ(slotImages()[2]->picture(), picture(7));
}

// The seed the state starts with (ZAWAMORI_SEED's, read by the program's
// main) draws the same fifty combinations each run, another seed others.
TEST_F(StartupTest, SeedRepeatsTheDraws)
{
    const auto drawsSeeded = [&](unsigned seed) {
        startForms(seed);
        Form1->show();
        drawToTheEnd();
        std::vector<std::array<int, 6>> draws(static_cast<size_t>(state().drawCount()));
        for (size_t d = 0; d < draws.size(); ++d)
            for (int p = 0; p < 6; ++p)
                draws[d][static_cast<size_t>(p)] = table().result(p, static_cast<int>(d));
        return draws;
    };
    const auto first = drawsSeeded(4242);
    ASSERT_EQ(first.size(), 50u);
    EXPECT_EQ(drawsSeeded(4242), first);
    EXPECT_NE(drawsSeeded(4243), first);
}

// Any change of height snaps back to the compact client height; the width is fixed.
TEST_F(StartupTest, ResizeSnapsBackToCompactHeight)
{
    showMain();
    for (int height : {300, 379, 100}) {
        Form1->resize(TForm1::kClientWidth, height);
        QCoreApplication::processEvents();
        EXPECT_EQ(Form1->height(), TForm1::kCompactHeight) << "asked for " << height;
    }
    EXPECT_EQ(Form1->minimumWidth(), TForm1::kClientWidth);
    EXPECT_EQ(Form1->maximumWidth(), TForm1::kClientWidth);
    EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Least and greatest size are one, closed and open, so that no window
// manager offers to maximise the window; the view still opens and closes.
TEST_F(StartupTest, HeightLimitsAreEqualInEitherState)
{
    showMain();
    struct Step {
        const char *what;
        std::function<void()> run;
        int height;
    };
    const std::vector<Step> steps{
        {"shown", [] {}, TForm1::kCompactHeight},
        {"view opened", [] { Form1->btnViewClick(button("btnView")); }, TForm1::kViewHeight},
        {"view closed", [] { Form1->Button3Click(button("Button3")); }, TForm1::kCompactHeight},
    };
    for (const Step &step : steps) {
        step.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(Form1->height(), step.height) << step.what;
        EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize()) << step.what;
    }
}

// The greeting shows at the first activation only, placed from the main window.
TEST_F(StartupTest, GreetingShowsOnceAtTheFirstActivation)
{
    ShowRecorder greeting(formQumbo);
    showMain();
    Form1->FormActivate(Form1);
    EXPECT_EQ(greeting.shows, 1);
    EXPECT_EQ(state().activity(), Activity::Greeting);
    EXPECT_EQ(formQumbo->pos(), Form1->pos() + QPoint(68, -140));
    waitUntilIdle();
    EXPECT_FALSE(formQumbo->isVisible());
    Form1->FormActivate(Form1);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(Form1, &activate);
    QCoreApplication::processEvents();
    EXPECT_EQ(greeting.shows, 1);
    EXPECT_TRUE(state().isIdle());
}

// Closing releases the pictures, says goodbye once more and reports the end.
TEST_F(StartupTest, ClosingReleasesPicturesAndShowsTheFarewell)
{
    ShowRecorder greeting(formQumbo);
    showMainGreeted();
    QSignalSpy closed(&state(), &DrawState::closed);
    Form1->close();
    EXPECT_TRUE(forms_->pictures().released());
    EXPECT_EQ(greeting.shows, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
    EXPECT_FALSE(formQumbo->isVisible());
}

// What was queued before the close lands in the farewell: a drop that
// waited for its drag loop to end, a press of the reset, a double-click on a
// fixed slot's label. None of it does anything, nor reads a released picture.
TEST_F(StartupTest, WhatWasQueuedBeforeTheCloseDoesNothing)
{
    showMainGreeted(seedWhereNextDropPasses());
    auto *slot2 = Form1->findChild<widgets::BallImage *>(QStringLiteral("Img2"));
    auto *slot3 = Form1->findChild<widgets::BallImage *>(QStringLiteral("Img3"));
    auto *label2 = Form1->findChild<widgets::Label *>(QStringLiteral("lbF2"));
    auto *reset = Form1->findChild<QPushButton *>(QStringLiteral("Button2"));
    ASSERT_TRUE(slot2 && slot3 && label2 && reset);
    ASSERT_TRUE(fixByRules(2, 5));
    const QString fixedName = slot2->accessibleName();
    const QString openName = slot3->accessibleName();

    QTimer::singleShot(0, Form1, [&] { Form1->ImgDragDrop(slot3, Form3->imgPic[7]); });
    QTimer::singleShot(0, Form1, [&] { reset->click(); });
    QTimer::singleShot(0, Form1, [&] { emit label2->doubleClicked(); });
    QSignalSpy closed(&state(), &DrawState::closed);
    Form1->close();
    EXPECT_TRUE(forms_->pictures().released());
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
    EXPECT_EQ(slot2->accessibleName(), fixedName);
    EXPECT_EQ(slot3->accessibleName(), openName);
    EXPECT_EQ(label2->caption(), kFixedSlotCaption);
}

// The greeting stays its full second at start and its 0.3 s at closing, the
// farewell only once the close has begun. How long they really take on a
// loaded machine is for bench/bench_mascot.
TEST_F(StartupTest, GreetingAndFarewellTakeAtLeastTheirRealTime)
{
    runtime::setTimeScale(1.0);
    ShowRecorder greeting(formQumbo);
    showMainGreeted();
    ASSERT_EQ(greeting.durationsMs.size(), 1u);
    QSignalSpy closed(&state(), &DrawState::closed);
    Form1->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
    ASSERT_EQ(greeting.durationsMs.size(), 2u);
    EXPECT_GE(greeting.durationsMs[0], 990);
    EXPECT_GE(greeting.durationsMs[1], 295);
}

// The built-in set: blank "**" ball at 0, two-digit numbers after it, cream
// backgrounds (with a white first column) on the listed tiles, white on the rest.
TEST_F(StartupTest, BuiltInPictureSetHasTheDesignedTiles)
{
    const std::set<int> cream{0, 2, 3, 5, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int i = 0; i < kPictureCount; ++i) {
        const QImage &image = picture(i);
        ASSERT_EQ(image.size(), QSize(38, 38)) << i;
        EXPECT_FALSE(image.hasAlphaChannel()) << i;
        EXPECT_EQ(isCream(image.pixel(1, 36)), cream.count(i) == 1) << "tile " << i;
        EXPECT_EQ(image.pixel(0, 36), qRgb(255, 255, 255)) << "first column of tile " << i;
        EXPECT_EQ(image.pixel(36, 36), cream.count(i) ? qRgb(255, 255, 230) : qRgb(255, 255, 255)) << i;
        const auto [first, last] = darkRows(image);
        if (i == 0) {
            EXPECT_GE(first, 15);
            EXPECT_LE(last, 24);
            EXPECT_LE(last - first + 1, 9); // the asterisks are 8 pixels high
        } else {
            EXPECT_GE(first, 13) << i;
            EXPECT_LE(last, 26) << i;
            EXPECT_GE(last - first + 1, 10) << "two digits 11 px high in tile " << i;
        }
    }
    // Every ball looks different from every other.
    for (int i = 0; i < kPictureCount; ++i)
        for (int j = i + 1; j < kPictureCount; ++j)
            EXPECT_NE(picture(i), picture(j)) << i << " and " << j;
}

// Saying a message shows exactly its panel in the balloon, the window placed
// from the main window, and hides every panel afterwards.
TEST_F(StartupTest, SpeechWindowShowsOnePanelAtATime)
{
    showMain();
    Form1->move(300, 400);
    QCoreApplication::processEvents();
    for (Message message : {Message::MightWin, Message::Opening, Message::Refusal}) {
        QWidget *panel = formQumboSpk->panelOf(message);
        int visiblePanels = -1;
        QPoint windowPos, panelPos;
        QTimer::singleShot(0, formQumboSpk, [&] {
            visiblePanels = 0;
            for (QWidget *p : formQumboSpk->Panels)
                visiblePanels += p->isVisibleTo(formQumboSpk) ? 1 : 0;
            windowPos = formQumboSpk->pos();
            panelPos = panel->pos();
        });
        formQumboSpk->say(message);
        ASSERT_TRUE(QTest::qWaitFor([] { return !formQumboSpk->isVisible(); }));
        EXPECT_EQ(visiblePanels, 1);
        EXPECT_TRUE(panel->isHidden());
        EXPECT_EQ(windowPos, Form1->pos() + QPoint(130, -210));
        EXPECT_EQ(panelPos, QPoint(233, 1));
        for (QWidget *p : formQumboSpk->Panels)
            EXPECT_TRUE(p->isHidden());
    }
}

// Near the top of the screen, her remark stays wholly on it; where moving
// down would put her balloon over the slots she comments on, she stands
// clear of them.
TEST_F(StartupTest, MascotWindowsStayOnTheScreen)
{
    showMainGreeted();
    const QRect area = Form1->screen()->availableGeometry();
    Form1->move(area.left() + 200, area.top() + 40);
    QCoreApplication::processEvents();
    QRect speech;
    QTimer::singleShot(0, formQumboSpk, [&] { speech = formQumboSpk->frameGeometry(); });
    formQumboSpk->say(Message::Opening);
    ASSERT_TRUE(QTest::qWaitFor([] { return !formQumboSpk->isVisible(); }));
    EXPECT_TRUE(area.contains(speech)) << speech.x() << "," << speech.y();
    for (const char *name : {"Shape1", "Shape6", "lbF1", "lbF6"}) {
        const auto *slot = Form1->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(slot, nullptr) << name;
        EXPECT_FALSE(speech.intersects(QRect(slot->mapToGlobal(QPoint(0, 0)), slot->size()))) << name;
    }
}
