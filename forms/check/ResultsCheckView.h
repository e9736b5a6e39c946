#pragma once

#include "engine/LineRules.h"
#include "results/DrawResult.h"

#include <QDialog>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class Announcer;
class DrawState;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The card checked against a draw's result: six main numbers and the bonus,
// typed in or read from a results file, then each line's tier shown on the
// card. Nothing of it is kept once the program ends.
class ResultsCheckView : public QDialog {
    Q_OBJECT
public:
    ResultsCheckView(DrawState &state, Announcer &announcer, QWidget *parent);

    // In front, the keyboard in the first field.
    void open() override;

    // 0..5 the main numbers, 6 the bonus.
    QLineEdit *numberField(int index) const { return fields_[static_cast<std::size_t>(index)]; }

    // --- What the fields hold (ResultsEntry.cpp)
    // The seven numbers once all are valid; else none, with the first fault
    // shown and said.
    std::optional<std::array<int, 7>> numbersOrSaid();
    // Checks the card: Enter or 確認.
    void check();

    // --- A results file (ResultsFileLoad.cpp)
    void loadFile();
    // One of a table's draws, by its place in the list (the latest first).
    void showDraw(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    // The result Enter took, checked once the card has the keyboard back.
    void checkPending();
    // A field's text, judged as it is typed (a repeat then only where no
    // second digit could follow) or once left; empty counts as not yet typed.
    void judgeField(int index, bool whileTyping);
    // The fault of field `index`, or an empty string.
    QString faultOf(int index, QString *heard, bool whileTyping = false) const;
    // The number in field `index`, digits of either width (at most 999);
    // none while it is empty or holds anything else.
    std::optional<int> typedNumber(int index) const;
    // The field holds one digit that a second could make another number.
    bool mayGrow(int index) const;
    void showFault(const QString &shown, const QString &heard);
    // The user typed: whatever a file said of payouts no longer holds.
    void forgetFile();

    DrawState &state_;
    Announcer &announcer_;
    std::array<QLineEdit *, 7> fields_{};
    QLabel *drawShown_ = nullptr;
    QComboBox *drawChoice_ = nullptr;
    QLabel *fault_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    QPushButton *fileButton_ = nullptr;
    // What the last file read gave.
    std::vector<results::DrawResult> draws_;
    std::array<results::TierPayout, 5> payouts_{};
    QString lastFile_;
    bool filling_ = false;
    std::optional<std::pair<engine::Line, int>> pending_;
};
