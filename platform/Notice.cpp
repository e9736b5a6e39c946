#include "platform/Notice.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace platform {
namespace {

QPointer<Notice> &firstNotice()
{
    static QPointer<Notice> notice;
    return notice;
}

QAccessibleInterface *noticeAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("platform::Notice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Notice::Notice(QWidget *window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeAccessibleFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("notice"));
    // Nothing to see, nothing to click, nothing to reach by Tab.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    if (!firstNotice())
        firstNotice() = this;
}

Notice *Notice::first()
{
    return firstNotice();
}

void Notice::say(const QString &words)
{
    // Hidden first, so it appears again even with the same words.
    hide();
    setAccessibleName(words);
    show();
}

} // namespace platform
