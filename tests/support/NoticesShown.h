#pragma once

// What the main window's notification said, each time it appeared: what a
// screen reader speaks wherever the focus is. Create it after the Forms.
#include "forms/main/Unit1.h"
#include "widgets/Notice.h"

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QStringList>

#include <vector>

class NoticesShown : public QObject {
public:
    NoticesShown() : notice_(Form1->findChild<widgets::Notice *>()) { notice_->installEventFilter(this); }
    ~NoticesShown() override { notice_->removeEventFilter(this); }
    std::vector<QString> said;
    QAccessibleInterface *accessible() const { return QAccessible::queryAccessibleInterface(notice_); }
    QAccessible::Role role() const { return accessible()->role(); }
    // Read as a screen reader reads it: the names of the texts inside.
    QString words() const
    {
        QStringList texts;
        QAccessibleInterface *notice = accessible();
        for (int i = 0; i < notice->childCount(); ++i)
            if (notice->child(i)->role() == QAccessible::StaticText)
                texts << notice->child(i)->text(QAccessible::Name);
        return texts.join(QLatin1Char(' '));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            said.push_back(words());
        return false;
    }

private:
    widgets::Notice *notice_;
};
