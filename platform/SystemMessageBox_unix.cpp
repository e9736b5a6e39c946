#include "platform/SystemMessageBox.h"

#include <QMessageBox>

namespace platform {

// The desktop has no message box of its own that a program calls: Qt's.
void showSystemErrorBox(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // A file's name or path is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform
