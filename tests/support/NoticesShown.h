#pragma once

// What the main window's notification said, each time it appeared: what a
// screen reader speaks wherever the focus is. Create it after createForms().
#include "forms/main/Unit1.h"
#include "platform/Notice.h"

#include <QAccessible>
#include <QEvent>
#include <QObject>

#include <vector>

class NoticesShown : public QObject {
public:
    NoticesShown() : notice_(Form1->findChild<platform::Notice *>()) { notice_->installEventFilter(this); }
    ~NoticesShown() override { notice_->removeEventFilter(this); }
    std::vector<QString> said;
    QAccessibleInterface *accessible() const { return QAccessible::queryAccessibleInterface(notice_); }
    QAccessible::Role role() const { return accessible()->role(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            said.push_back(notice_->accessibleName());
        return false;
    }

private:
    platform::Notice *notice_;
};
