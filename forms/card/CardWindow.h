#pragma once

#include "engine/Card.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class Announcer;
class CardLineField;
class DrawState;
class ResultsCheckView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace runtime {
class Prompt;
}

// The card: five lines A to E, as on the slip. While it is open the main
// window's draws fill it; a line can be written by hand, emptied, copied and
// saved. What it shows comes from the state, which owns the lines.
class CardWindow : public QWidget {
    Q_OBJECT
public:
    CardWindow(DrawState &state, Announcer &announcer, QWidget *parent = nullptr);

    // Opens the card, on its first opening beside the windows `taken` (their
    // outer frames; the window manager gives the card a frame of `frame`),
    // and brings it forward with the keyboard on its current line.
    void open(const std::vector<QRect> &taken, const QMargins &frame);
    // Hides the card; the draws no longer go into it. Its lines stay.
    void closeCard();

    // --- Taking the card along (CardExport.cpp)
    void copyLines();
    void saveLines();

    CardLineField *lineField(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    // The view that checks the card against a draw's result; null until
    // first opened.
    ResultsCheckView *checkView() const { return checkView_; }
    void openCheckView();
    bool isEditing(int index) const { return editing_ == index; }

signals:
    // The card went away by its close box, Esc or F7.
    void closedByUser();
    // F6: the keyboard goes back to the main window.
    void keyboardBack();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The keys live here rather than in shortcuts: a line's field would take
    // Ctrl+C for itself before any shortcut saw it.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLayout();
    void buildMenu();
    // What line `index` shows, and what a screen reader calls it.
    void showLine(int index);
    void showAllLines();
    void showCurrent();
    void showCost();
    void showPrizeTotal();
    void followActivity();
    void showFrame();
    // まとめて当てる: every empty line in one draw, or why not.
    void drawAllLines();
    void tellFilled(const std::vector<int> &filled, int wanted);
    // A short note below the lines, heard as well.
    void tell(const QString &shown, const QString &heard);

    // --- Writing a line by hand (CardEditing.cpp)
    void beginEditing(int index);
    void commitEditing();
    void cancelEditing();
    void clearLine(int index);
    int indexOfField(const QObject *field) const;
    void sayAllLines();

    DrawState &state_;
    Announcer &announcer_;
    std::array<QLabel *, engine::kCardLines> letters_{};
    std::array<CardLineField *, engine::kCardLines> fields_{};
    std::array<QLabel *, engine::kCardLines> verdicts_{};
    std::array<QPushButton *, engine::kCardLines> clearButtons_{};
    std::array<QLabel *, engine::kCardLines> faults_{};
    QPushButton *drawAllButton_ = nullptr;
    QLabel *cost_ = nullptr;
    QLabel *prizeTotal_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    ResultsCheckView *checkView_ = nullptr;
    QLabel *note_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *copyAction_ = nullptr;
    // The file saved to last, offered again.
    QString saveName_;
    int editing_ = -1;
    bool placed_ = false;
};
