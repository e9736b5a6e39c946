#include "widgets/Notice.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace widgets {
namespace {

QAccessibleInterface *noticeAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("widgets::Notice") && object && object->isWidgetType())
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
    // Inside a notice of no size it is nowhere to be seen, yet it shows
    // with the notice for whoever reads the notice's contents.
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("noticeText"));
    hide();
}

void Notice::say(const QString &words)
{
    // Hidden first, so it appears again even with the same words. The words
    // are its text, not its name: a screen reader reads the text out after
    // the name and flashes it in braille, unless the name holds it already.
    hide();
    text_->setText(words);
    show();
}

} // namespace widgets
