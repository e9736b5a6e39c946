// A window whose first paint waits for another window's first frame: it
// paints once that frame is drawn, or after the time limit when the other
// window never comes.
#include "widgets/FirstFrameOrder.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The order in which the watched windows first paint.
class FirstPaints : public QObject {
public:
    void watch(QWidget *window, const std::string &name)
    {
        window->installEventFilter(this);
        names_.emplace_back(window, name);
    }
    const std::vector<std::string> &order() const { return order_; }

protected:
    // A name goes into order_ at its window's first paint and is skipped on repaints, so the list
    // can't grow past one entry per name, and a size of 2 means both windows have painted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const auto &[window, name] : names_) {
                if (window == watched && std::find(order_.begin(), order_.end(), name) == order_.end())
                    order_.push_back(name);
            }
        }
        // False passes the event on; true would swallow it and the window would never draw.
        return false;
    }

private:
    std::vector<std::pair<QObject *, std::string>> names_;
    std::vector<std::string> order_;
};

TEST(FirstFrameOrderTest, TheHeldWindowPaintsAfterTheOthersFirstFrame)
{
    struct Case {
        const char *what;
        bool held;
        std::vector<std::string> order;
    };
    // The unheld case is the control: it shows that the windows paint in show order by themselves,
    // so the reversed order in the second case comes from the hold.
    const Case cases[] = {
        {"shown first, painting first", false, {"later", "first"}},
        {"held until the other's first frame", true, {"first", "later"}},
    };
    for (const Case &c : cases) {
        QWidget first, later;
        first.resize(120, 80);
        later.setGeometry(200, 0, 120, 80);
        FirstPaints paints;
        paints.watch(&first, "first");
        paints.watch(&later, "later");
        later.show();
        // The hold has to be set before the later window's first paint, hence before qWaitFor runs
        // the event loop.
        if (c.held)
            widgets::drawFirstFrameBefore(&first, &later);
        first.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.order().size() == 2; }, 5000)) << c.what;
        EXPECT_EQ(paints.order(), c.order) << c.what;
    }
}

TEST(FirstFrameOrderTest, TheHeldWindowPaintsAfterTheTimeLimitWhenTheOtherNeverShows)
{
    QWidget first, later;
    later.resize(120, 80);
    FirstPaints paints;
    paints.watch(&later, "later");
    later.show();
    widgets::drawFirstFrameBefore(&first, &later, 2s);
    // 100 ms is well inside the 2 s limit, so an empty order here proves the window is held; the 5
    // s wait below then outlasts the limit.
    QTest::qWait(100);
    EXPECT_TRUE(paints.order().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !paints.order().empty(); }, 5000));
}

} // namespace
