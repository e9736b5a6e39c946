// The mascot windows: they end only by their own timer, and every message
// stays inside its balloon.
#include "FormsFixture.h"
#include "Grabs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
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

// Esc and a close request from the window manager (Alt+F4) while the
// greeting or a remark shows: the window stays up for its whole time.
TEST_F(MascotTest, EscAndCloseRequestsDoNotEndTheWindowEarly)
{
    struct Request {
        const char *name;
        std::function<void(QWidget *)> send;
    };
    const std::vector<Request> requests{
        {"Esc", [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); }},
        {"close request",
         [](QWidget *window) {
             QCloseEvent close; // as the window system delivers it
             QCoreApplication::sendEvent(window->windowHandle(), &close);
         }},
    };
    struct Window {
        const char *name;
        MascotWindow *window;
        std::function<int()> designedMs;
        std::function<void()> show;
    };
    const std::vector<Window> windows{
        {"greeting", formQumbo, [] { return formQumbo->Timer1Interval; }, [] { formQumbo->ShowModal(); }},
        {"remark", formQumboSpk, [] { return TformQumboSpk::kDisplayMs; },
         [] { formQumboSpk->say(Message::SoSo); }},
    };
    for (const Window &w : windows) {
        for (const Request &request : requests) {
            const std::string what = std::string(w.name) + ", " + request.name;
            const int designed = runtime::scaledMs(w.designedMs());
            bool upAfterRequest = false;
            QTimer::singleShot(designed / 10, w.window, [&] {
                request.send(w.window);
                upAfterRequest = w.window->isVisible();
            });
            QElapsedTimer clock;
            clock.start();
            w.show();
            EXPECT_TRUE(upAfterRequest) << what;
            EXPECT_GE(clock.elapsed(), designed) << what;
            EXPECT_FALSE(w.window->isVisible()) << what;
        }
    }
}

// She belongs to the window she speaks to while she shows, main window or
// palette: a window manager then stacks her above it from her first frame,
// where otherwise a window that takes no focus may start beneath the focused
// one.
TEST_F(MascotTest, BelongsToTheWindowSheSpeaksTo)
{
    for (QWidget *speaksTo : {static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form1)}) {
        speaksTo->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(speaksTo)) << speaksTo->objectName().toStdString();
        const QWindow *owner = nullptr;
        QTimer::singleShot(0, formQumboSpk, [&] { owner = formQumboSpk->windowHandle()->transientParent(); });
        formQumboSpk->say(Message::SoSo);
        EXPECT_EQ(owner, speaksTo->windowHandle()) << speaksTo->objectName().toStdString();
    }
}

// Every message grabbed as it shows: no ink in the panel's last column (a
// glyph cut off there), and each vertical full stop inked right of the
// column's centre in the upper half of its cell.
TEST_F(MascotTest, EveryMessageStaysInsideItsBalloon)
{
    for (int i = 0; i < 7; ++i) {
        QWidget *panel = formQumboSpk->Panels[i];
        QImage panelGrab, windowGrab;
        QTimer::singleShot(runtime::scaledMs(TformQumboSpk::kDisplayMs) / 2, formQumboSpk, [&] {
            panelGrab = panel->grab().toImage();
            windowGrab = formQumboSpk->grab().toImage();
        });
        formQumboSpk->say(static_cast<Message>(i));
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
        // Four messages end in a full stop at left 18, one at 16.
        EXPECT_EQ(inkedCells, (i == 3 || i == 5) ? 0 : 1) << "Panel" << i + 1;
        // The balloon shows around the panel in the whole window too.
        EXPECT_EQ(windowGrab.pixelColor(233 + 15, 1 + 2), kBalloon) << "Panel" << i + 1;
    }
}
