/*
 * Runs a callback while a filtering handler stands in for Qt's process-wide accessibility update
 * handler, then puts the previous one back.
 */
#include "widgets/QuietStates.h"

#include <QAccessible>

namespace widgets {
namespace {

void dropStateChanges(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged)
        return;
    // Everything else goes on to the screen reader as it would have.
    QAccessible::installUpdateHandler(nullptr);
    // With this handler still installed, the call would come straight back here and recurse
    // without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(dropStateChanges);
}

void dropEverything(QAccessibleEvent *) {}

void withUpdateHandler(QAccessible::UpdateHandler handler, const std::function<void()> &change)
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(handler);
    // A destructor does the restoring, so the previous handler returns even when `change` throws.
    struct Restore {
        QAccessible::UpdateHandler handler;
        ~Restore() { QAccessible::installUpdateHandler(handler); }
    } restore{previous};
    change();
}

} // namespace

void withoutStateEvents(const std::function<void()> &change)
{
    withUpdateHandler(dropStateChanges, change);
}

void withoutAccessibilityEvents(const std::function<void()> &change)
{
    withUpdateHandler(dropEverything, change);
}

} // namespace widgets
