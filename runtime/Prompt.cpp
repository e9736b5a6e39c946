/*
 * Shows the program's dialogs behind a replaceable Prompt: prompt() returns the installed one, or
 * the built-in QtPrompt when there is none. QtPrompt builds its Qt dialogs on the stack under
 * dialogOwner() and blocks in runModal until they close, while sounds and the system error box go
 * to the platform layer. The installed prompt and the owner window are shared by the whole program
 * without a lock, so they belong to the GUI thread.
 */
#include "runtime/Prompt.h"

#include "platform/SystemMessageBox.h"
#include "platform/SystemSound.h"
#include "runtime/AppInfo.h"
#include "runtime/FocusReturn.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace runtime {

// Outside Windows, "Text|*.txt;*.csv|All|*.*" becomes "Text (*.txt *.csv)" and "All (*)". A last
// name without a pattern is dropped, and an empty filter gives an empty list.
QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
#ifndef Q_OS_WIN
        for (QString &pattern : patterns)
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
#endif
        result << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return result;
}

namespace {

// Becomes null by itself when the window is destroyed, so dialogOwner() falls back to the active
// window instead of using a dangling pointer.
QPointer<QWidget> owner;

QWidget *dialogOwner()
{
    return owner ? owner.data() : QApplication::activeWindow();
}

// A message may carry a file's name or path, which is shown as typed: a name
// such as "<b>x</b>.bmp" is no markup. The program's own texts hold none.
void showTextAsTyped(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
}

// Modal for the whole program; when it closes, the keyboard is back where
// the user was.
int runModal(QDialog &dialog)
{
    // Must be created before exec(), because its constructor records which control has the focus;
    // its destructor gives the focus back after exec() has returned.
    const FocusReturn focusReturn;
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec();
}

class QtPrompt final : public Prompt {
public:
    void beep(BeepKind kind) override { platform::playSystemSound(kind); }

    void showMessage(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, dialogOwner());
        showTextAsTyped(box);
        runModal(box);
    }

    void showSystemError(const QString &text, const QString &caption) override
    {
        platform::showSystemErrorBox(text, caption);
    }

    void showErrorReport(const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, appTitle(), text + QLatin1Char('.'), QMessageBox::Ok,
                        dialogOwner());
        showTextAsTyped(box);
        runModal(box);
    }

    // The choice is written only on acceptance, so a cancelled dialog leaves the last file and
    // filter as they were.
    bool chooseFile(FileChoice &choice) override
    {
        // A folder that is not there would be typed into the file-name box.
        const QFileInfo folder(choice.initialDir);
        const QString start = folder.isDir() ? folder.absoluteFilePath() : QDir::homePath();
        QFileDialog dialog(dialogOwner(), choice.title, start);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QStringList filters = qtNameFilters(choice.filter);
        dialog.setNameFilters(filters);
        // Has to follow setNameFilters, since it picks one of the entries set there. The stored
        // text is in the converted "Name (pattern)" form, as selectedNameFilter() returned it.
        if (!choice.selectedFilter.isEmpty())
            dialog.selectNameFilter(choice.selectedFilter);
        if (!choice.fileName.isEmpty())
            dialog.selectFile(choice.fileName);
        if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        choice.fileName = dialog.selectedFiles().constFirst();
        choice.selectedFilter = dialog.selectedNameFilter();
        return true;
    }

    // Unlike chooseFile, it neither restores nor updates selectedFilter, and it accepts a name
    // that does not exist yet.
    bool chooseSaveFile(FileChoice &choice) override
    {
        const QFileInfo folder(choice.initialDir);
        const QString start = folder.isDir() ? folder.absoluteFilePath() : QDir::homePath();
        QFileDialog dialog(dialogOwner(), choice.title, start);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(qtNameFilters(choice.filter));
        if (!choice.fileName.isEmpty())
            dialog.selectFile(choice.fileName);
        if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        choice.fileName = dialog.selectedFiles().constFirst();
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

// The pointer is kept as it is, so the object must outlive its use here; install nullptr before
// destroying it.
void setPrompt(Prompt *p)
{
    current = p;
}

void setDialogOwner(QWidget *window)
{
    owner = window;
}

} // namespace runtime
