/*
 * Calls append a tagged string to `events`, which keeps their order across kinds; all but system
 * errors also fill lists of their own.
 */
#include "RecordingPrompt.h"

RecordingPrompt::RecordingPrompt()
{
    runtime::setPrompt(this);
}

RecordingPrompt::~RecordingPrompt()
{
    // Leaves no prompt installed rather than the previous one, so lifetimes must not overlap.
    runtime::setPrompt(nullptr);
}

void RecordingPrompt::beep(runtime::BeepKind kind)
{
    beeps.push_back(kind);
    events << (kind == runtime::BeepKind::Error ? QStringLiteral("beep:error")
                                                : QStringLiteral("beep:warning"));
}

void RecordingPrompt::showMessage(const QString &text)
{
    messages << text;
    events << QStringLiteral("message:") + text;
    // Runs after the recording, so the callback already finds this text in `messages`.
    if (whileMessageOpen)
        whileMessageOpen(text);
}

void RecordingPrompt::showSystemError(const QString &text, const QString &caption)
{
    events << QStringLiteral("system:") + caption + QLatin1Char(':') + text;
}

void RecordingPrompt::showErrorReport(const QString &text)
{
    errorReports << text;
    events << QStringLiteral("error:") + text;
}

bool RecordingPrompt::chooseFile(runtime::FileChoice &choice)
{
    fileDialogTitles << choice.title;
    fileDialogFolders << choice.initialDir;
    fileDialogFilters << choice.filter;
    // Must come before the answer overwrites `fileName`, or the offered file would be lost.
    fileDialogFiles << choice.fileName;
    events << QStringLiteral("file:") + choice.title;
    // With answers {"a.bmp", ""}, the first call chooses a.bmp, the second cancels, and later ones
    // cancel here.
    if (fileAnswers.isEmpty())
        return false;
    const QString answer = fileAnswers.takeFirst();
    if (answer.isEmpty())
        return false;
    choice.fileName = answer;
    return true;
}

bool RecordingPrompt::chooseSaveFile(runtime::FileChoice &choice)
{
    return chooseFile(choice);
}

// Drops only the records: unused `fileAnswers` and `whileMessageOpen` stay in force.
void RecordingPrompt::clear()
{
    events.clear();
    beeps.clear();
    messages.clear();
    errorReports.clear();
    fileDialogTitles.clear();
    fileDialogFolders.clear();
    fileDialogFilters.clear();
    fileDialogFiles.clear();
}
