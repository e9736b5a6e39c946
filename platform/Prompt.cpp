/*
 * Shows the program's messages and file dialog through Qt, behind an interface that can be
 * swapped. Callers reach it through prompt(), which gives the replacement set by setPrompt() or
 * else the Qt one. The dialogs run their own event loop, so each call returns only once the user
 * has closed the box.
 */
#include "platform/Prompt.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {
namespace {

// "Name|*.a|Name2|*.*" into Qt's "Name (*.a);;Name2 (*.*)".
QStringList qtFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Takes name and pattern in pairs; a last name without a pattern is dropped.
    // "Pictures|*.a;*.b" gives "Pictures (*.a *.b)", since Qt separates patterns by spaces.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        result << QStringLiteral("%1 (%2)").arg(
            parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return result;
}

class QtPrompt final : public Prompt {
public:
    void beep(BeepKind) override { QApplication::beep(); }

    void showMessage(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }

    void showSystemError(const QString &text, const QString &caption) override
    {
        // No parent window, unlike the other boxes, and the caller's caption in place of the
        // program's title.
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box.exec();
    }

    void showErrorReport(const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, appTitle(), text + QLatin1Char('.'), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }

    // Changes `choice` only when a file is accepted; after a cancel it is as it was.
    bool chooseFile(FileChoice &choice) override
    {
        QFileDialog dialog(QApplication::activeWindow(), choice.title, choice.initialDir);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setWindowModality(Qt::ApplicationModal);
        const QStringList filters = qtFilters(choice.filter);
        dialog.setNameFilters(filters);
        if (!choice.selectedFilter.isEmpty())
            dialog.selectNameFilter(choice.selectedFilter);
        if (!choice.fileName.isEmpty())
            dialog.selectFile(choice.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        choice.fileName = dialog.selectedFiles().constFirst();
        // Kept in Qt's form, "Name (*.a)", which selectNameFilter takes as it is when the same
        // choice is used again.
        choice.selectedFilter = dialog.selectedNameFilter();
        return true;
    }
};

QtPrompt realPrompt;
Prompt *current = nullptr;

} // namespace

Prompt &prompt()
{
    return current ? *current : realPrompt;
}

// Null brings the Qt prompt back. The pointer is not owned, so `p` must outlive its use here.
void setPrompt(Prompt *p)
{
    current = p;
}

} // namespace platform
