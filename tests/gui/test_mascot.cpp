// The mascot windows: they end only by their own timer, and every message
// stays inside its balloon.
#include "FormsFixture.h"
#include "Grabs.h"
#include "UserInput.h"
#include "forms/Phrasebook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

const QColor kBalloon(246, 205, 139);

// Glyph ink: anything clearly darker than the balloon.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < qGray(kBalloon.rgb()) - 40;
}

class MascotTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        runtime::setTimeScale(0.1);
        showMainGreeted();
    }
};

} // namespace

// Each appearance shows at once and hides itself after its time, the
// greeting 1 s, the farewell 0.3 s, a remark 2 s (scaled), with one
// finished() at its end; Esc or a close request from the window manager
// (Alt+F4) while she shows does not end her early.
TEST_F(MascotTest, EachAppearanceLastsItsTimeWhateverIsAsked)
{
    struct Request {
        const char *name;
        std::function<void(QWidget *)> send;
    };
    const std::vector<Request> requests{
        {"nothing", [](QWidget *) {}},
        {"Esc", [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); }},
        {"close request",
         [](QWidget *window) {
             QCloseEvent close; // as the window system delivers it
             QCoreApplication::sendEvent(window->windowHandle(), &close);
         }},
    };
    struct Appearance {
        const char *name;
        std::function<MascotWindow *()> window;
        int designedMs;
        std::function<void()> show;
    };
    // In this order on fresh windows: the greeting window's first showing
    // greets, its second says farewell.
    const std::vector<Appearance> appearances{
        {"greeting", [] { return formQumbo; }, 1000, [] { formQumbo->appear(); }},
        {"farewell", [] { return formQumbo; }, 300, [] { formQumbo->appear(); }},
        {"remark", [] { return formQumboSpk; }, 2000, [] { formQumboSpk->say(Message::SoSo); }},
    };
    for (const Request &request : requests) {
        startForms(seed_);
        for (const Appearance &a : appearances) {
            const std::string what = std::string(a.name) + ", " + request.name;
            MascotWindow *window = a.window();
            const int designed = runtime::scaledMs(a.designedMs);
            const QSignalSpy finished(window, &QDialog::finished);
            bool upAfterRequest = false;
            QTimer::singleShot(designed / 10, window, [&] {
                request.send(window);
                upAfterRequest = window->isVisible();
            });
            QElapsedTimer clock;
            clock.start();
            a.show();
            EXPECT_TRUE(window->isVisible()) << what;
            EXPECT_EQ(finished.count(), 0) << what;
            QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 20000);
            EXPECT_GE(clock.elapsed(), designed) << what;
            EXPECT_TRUE(upAfterRequest) << what;
            // Long enough for a second end to come, were there one.
            QTest::qWait(designed);
            EXPECT_EQ(finished.count(), 1) << what;
        }
    }
}

// She shows without taking the keyboard: each appearance asks the window
// system, as her window goes up, to leave the focus where it is, and nothing
// in her takes it. (The offscreen platform activates every window that
// shows whatever it asks; a real window system is heard end to end.)
TEST_F(MascotTest, SheShowsWithoutTakingTheFocus)
{
    const std::vector<std::pair<const char *, std::function<MascotWindow *()>>> appearances{
        {"remark",
         [] {
             formQumboSpk->say(Message::Opening);
             return formQumboSpk;
         }},
        {"farewell",
         [] {
             formQumbo->appear();
             return formQumbo;
         }},
    };
    for (const auto &[name, show] : appearances) {
        MascotWindow *window = show();
        ASSERT_TRUE(window->isVisible()) << name;
        ASSERT_NE(window->windowHandle(), nullptr) << name;
        EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus)) << name;
        EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating)) << name;
        EXPECT_FALSE(window->isModal()) << name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
        for (QWidget *child : window->findChildren<QWidget *>())
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << name << ": " << child->objectName().toStdString();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 20000);
    }
}

// Where the window system gives her the keyboard anyway (offscreen gives it
// to every window that shows), it goes back as she goes, to the window and
// the control that had it; a window that took it from her meanwhile, a
// message box say, keeps it.
TEST_F(MascotTest, TheKeyboardGoesBackAsSheGoes)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    button("Button2")->setFocus();
    formQumboSpk->say(Message::SoSo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(formQumboSpk)); // as offscreen does
    QTRY_VERIFY_WITH_TIMEOUT(!formQumboSpk->isVisible(), 20000);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), button("Button2"));

    QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("はい？"), QMessageBox::Ok);
    formQumboSpk->say(Message::SoSo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(formQumboSpk));
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTRY_VERIFY_WITH_TIMEOUT(!formQumboSpk->isVisible(), 20000);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &box);
}

// She belongs to the window she speaks to while she shows, main window or
// palette: a window manager then stacks her above it from her first frame,
// where otherwise a window that takes no focus may start beneath the focused
// one.
TEST_F(MascotTest, BelongsToTheWindowSheSpeaksTo)
{
    for (QWidget *speaksTo : {static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form1)}) {
        SCOPED_TRACE(speaksTo->objectName().toStdString());
        // The window itself, not one it owns: the palette has the keyboard
        // back after the first remark, and it belongs to the main window.
        activate(speaksTo);
        formQumboSpk->say(Message::SoSo);
        ASSERT_TRUE(formQumboSpk->isVisible());
        EXPECT_EQ(formQumboSpk->windowHandle()->transientParent(), speaksTo->windowHandle())
            << speaksTo->objectName().toStdString();
        QTRY_VERIFY_WITH_TIMEOUT(!formQumboSpk->isVisible(), 20000);
    }
}

// Every message grabbed as it shows: no ink in the panel's last column (a
// glyph cut off there), and each vertical full stop inked right of the
// column's centre in the upper half of its cell.
TEST_F(MascotTest, EveryMessageStaysInsideItsBalloon)
{
    for (int i = 0; i < phrase::kRemarkCount; ++i) {
        QWidget *panel = formQumboSpk->Panels[i];
        QImage panelGrab, windowGrab;
        QTimer::singleShot(runtime::scaledMs(TformQumboSpk::kDisplayMs) / 2, formQumboSpk, [&] {
            panelGrab = panel->grab().toImage();
            windowGrab = formQumboSpk->grab().toImage();
        });
        formQumboSpk->say(static_cast<Message>(i));
        QTRY_VERIFY_WITH_TIMEOUT(!formQumboSpk->isVisible(), 20000);
        ASSERT_EQ(panelGrab.size(), QSize(30, 228)) << "Panel" << i + 1;
        keepGrab(panelGrab, QStringLiteral("Panel%1.png").arg(i + 1));
        keepGrab(windowGrab, QStringLiteral("formQumboSpk-Panel%1.png").arg(i + 1));

        const int last = panelGrab.width() - 1;
        int inkedCells = 0;
        for (int y = 0; y < panelGrab.height(); ++y)
            EXPECT_FALSE(isInk(panelGrab.pixel(last, y)))
                << "Panel" << i + 1 << " ink at " << last << "," << y;
        for (QWidget *cell : panel->findChildren<QWidget *>()) {
            if (cell->accessibleName() != QStringLiteral("。"))
                continue;
            // Across the whole width: no other glyph reaches these rows.
            const QRect box = cell->geometry();
            QRect ink;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = 0; x <= last; ++x)
                    if (isInk(panelGrab.pixel(x, y)))
                        ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty()) << "Panel" << i + 1 << ": the full stop shows no ink";
            EXPECT_GE(ink.left(), 16) << "Panel" << i + 1 << ": right of the column's centre";
            EXPECT_LT(ink.bottom(), box.top() + 8) << "Panel" << i + 1 << ": in the upper half";
            ++inkedCells;
        }
        // Every message ends in a full stop but the four that end in "！"
        // or "?!".
        EXPECT_EQ(inkedCells, (i == 3 || i == 5 || i == 7 || i == 8) ? 0 : 1) << "Panel" << i + 1;
        // The balloon shows around the panel in the whole window too.
        EXPECT_EQ(windowGrab.pixelColor(233 + 15, 1 + 2), kBalloon) << "Panel" << i + 1;
    }
}
