#pragma once

#include "platform/Prompt.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A prompt that answers at once and records what the user would have seen
// and heard. Installed for its lifetime.
class RecordingPrompt : public platform::Prompt {
public:
    RecordingPrompt();
    ~RecordingPrompt() override;

    void beep(platform::BeepKind kind) override;
    void showMessage(const QString &text) override;
    void showSystemError(const QString &text, const QString &caption) override;
    void showErrorReport(const QString &text) override;
    bool chooseFile(platform::FileChoice &choice) override;

    // Everything in order, e.g. "beep:error", "message: その番号は…".
    QStringList events;
    std::vector<platform::BeepKind> beeps;
    QStringList messages;
    QStringList errorReports;
    QStringList fileDialogTitles;
    // Each file dialog as it was opened: its title, filter, offered file.
    std::vector<platform::FileChoice> fileChoices;

    // The next answers of the file dialog: a path, or empty for cancel.
    QStringList fileAnswers;
    // Runs inside showMessage, as if while the box is open.
    std::function<void(const QString &)> whileMessageOpen;

    void clear();
};
