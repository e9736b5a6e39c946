#pragma once

#include "runtime/Prompt.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A prompt that answers at once and records what the user would have seen
// and heard. Installed for its lifetime.
class RecordingPrompt : public runtime::Prompt {
public:
    RecordingPrompt();
    ~RecordingPrompt() override;

    void beep(runtime::BeepKind kind) override;
    void showMessage(const QString &text) override;
    void showSystemError(const QString &text, const QString &caption) override;
    void showErrorReport(const QString &text) override;
    bool chooseFile(runtime::FileChoice &choice) override;
    // Recorded and answered as chooseFile, from the same answers.
    bool chooseSaveFile(runtime::FileChoice &choice) override;

    // Everything in order, e.g. "beep:error", "message: その番号は…".
    QStringList events;
    std::vector<runtime::BeepKind> beeps;
    QStringList messages;
    QStringList errorReports;
    QStringList fileDialogTitles;
    QStringList fileDialogFolders; // the folder each dialog was to start in
    QStringList fileDialogFilters;
    QStringList fileDialogFiles; // the file each dialog offered: the one chosen last

    // The next answers of the file dialog: a path, or empty for cancel.
    QStringList fileAnswers;
    // Runs inside showMessage, as if while the box is open.
    std::function<void(const QString &)> whileMessageOpen;

    void clear();
};
