#pragma once

#include "platform/SystemSound.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace runtime {

// The sounds are the system's own.
using platform::BeepKind;

// What the open-file dialog shows and what it remembers between showings.
struct FileChoice {
    QString title;
    QString filter;         // "Name|pattern|Name|pattern"
    QString initialDir;     // relative to the working folder; the home folder if it is none
    QString fileName;       // the file chosen last; offered again
    QString selectedFilter; // the filter entry used last
};

// Every dialog and sound the program uses goes through here, so tests can
// answer at once and see what the user would have been told.
class Prompt {
public:
    virtual ~Prompt() = default;

    virtual void beep(BeepKind kind) = 0;
    // The plain message dialog: the text, an OK button, the application title.
    virtual void showMessage(const QString &text) = 0;
    // The system message box with the error icon and a caption of its own.
    virtual void showSystemError(const QString &text, const QString &caption) = 0;
    // The standard error report for a failed handler; shows text + ".".
    virtual void showErrorReport(const QString &text) = 0;
    // The open-file dialog. True when a file was chosen (then in choice.fileName).
    virtual bool chooseFile(FileChoice &choice) = 0;
    // The save-file dialog, asking before it replaces a file. True when a
    // name was given (then in choice.fileName).
    virtual bool chooseSaveFile(FileChoice &choice) = 0;
};

// A "Name|pattern|Name|pattern" filter as the file dialog's name filters,
// "Name (pattern)". Outside Windows "*.*" would skip names without a dot, so
// there the entry for every file matches every file.
QStringList qtNameFilters(const QString &filter);

// The prompt in use; the real Qt one unless a test installed another.
Prompt &prompt();
// Installs p (not owned); nullptr restores the real one.
void setPrompt(Prompt *p);

// The window every dialog belongs to and is centred on: the main window, so
// no other window of the program stands over a dialog, whichever window was
// active. Not owned; while none is set (or it is gone), the active window.
void setDialogOwner(QWidget *owner);

} // namespace runtime
