#include "widgets/BallAccessibility.h"

#include "widgets/Controls.h"

#include <QAccessibleWidget>

namespace widgets {
namespace {

class BallAccessible : public QAccessibleWidget {
public:
    explicit BallAccessible(BallImage *ball) : QAccessibleWidget(ball) {}

    // A ball with a menu of its own is a menu button; other balls one can
    // reach from the keyboard are items to choose from; the rest are
    // pictures as before.
    QAccessible::Role role() const override
    {
        if (ball()->isMenuButton())
            return QAccessible::ButtonMenu;
        return choosable() ? QAccessible::ListItem : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (ball()->isMenuButton())
            state.hasPopup = true;
        if (choosable() && !ball()->isMenuButton()) {
            state.selectable = true;
            state.selected = ball()->isSelected();
        }
        return state;
    }

private:
    BallImage *ball() const { return static_cast<BallImage *>(widget()); }
    bool choosable() const { return ball()->focusPolicy() & Qt::TabFocus; }
};

QAccessibleInterface *ballAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("widgets::BallImage") && object && object->isWidgetType())
        return new BallAccessible(static_cast<BallImage *>(object));
    return nullptr;
}

} // namespace

void installBallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ballAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace widgets
