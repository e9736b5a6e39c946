#pragma once

#include "forms/state/DrawState.h"
#include "forms/state/PictureSet.h"
#include "widgets/Controls.h"

#include <QWidget>

#include <array>

class Announcer;
class QAction;
class QFrame;
class QMenu;

// The ball palette: the 43 balls the user drags onto the slots, or chooses
// by a click or from the keyboard and then places.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    TForm3(DrawState &state, const PictureSet &pictures, Announcer &announcer, QWidget *parent = nullptr);

    void FormShow(QObject *Sender);
    // Beside the main window on `screen` (its `area` free of panels), before
    // either first shows: the main window centred, or the two side by side
    // centred where only that leaves the picture view uncovered. Returns the
    // main window's outer corner.
    QPoint placeBeside(const QRect &screen, const QRect &area);
    // Shown, whether it may draw itself after other windows without the
    // screen showing anything wrong meanwhile.
    bool mayDrawLater() const;
    // What it shows as it first comes on the screen, drawn from its parts
    // for the window system to show until it has painted itself
    // (PaletteFirstPicture.cpp).
    QImage firstPicture() const;

    // --- Choosing a ball without dragging (PaletteSelection.cpp)
    void ballClicked(int n);

    // --- The keyboard (PaletteKeyboard.cpp)
    // Brings the palette forward with the keyboard focus on the ball that had
    // it last, or on ball 1.
    void takeKeyboardFocus();
    int focusedBall() const;
    // The number of the ball `control` is, 0 when it is no ball.
    int ballNumberOf(const QObject *control) const;
    // What the keys do here, as F1 says it.
    static const QString &keysHelp();

signals:
    // F5, Ctrl+C and F6 here do what they do in the main window.
    void pickAsked();
    void copyAsked();
    void keyboardBack();

public:
    widgets::Bevel *Bevel1 = nullptr;
    std::array<widgets::BallImage *, 44> imgPic{}; // by ball number 1..43; [0] unused
    widgets::Frame *Panel1 = nullptr;
    std::array<widgets::Label *, 19> PanelLabels{}; // Label1..Label19

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A draw locks the palette against every input while it runs.
    void followDraw();
    void showSelection(int previous, int now);
    void makeBallsChoosable();
    // --- Marks on the balls (PaletteMarks.cpp)
    void makeBallsMarkable();
    void openBallMenu(int n, const QPoint &globalPos);
    // Ball n gets `mark`, or loses it when it has it already.
    void toggleMark(int n, Mark mark);
    // What the balls show and are called after a change of ball n's mark
    // (0: every ball's).
    void showMarks(int n);
    void moveFocus(int key);
    void showFocusRing(bool shown);
    void repaintRingsOf(int n);
    // What the keys do, said as they do it.
    void chooseByKey(int n);
    void letGoByKey();
    void offerByKey(int slotIndex, int n);

    DrawState &state_;
    const PictureSet &pictures_;
    Announcer &announcer_;
    bool shown_ = false;
    bool picturedUndrawn_ = false; // the screen shows its picture before it draws
    QMenu *ballMenu_ = nullptr;
    QAction *includeAction_ = nullptr;
    QAction *excludeAction_ = nullptr;
    QAction *clearMarksAction_ = nullptr;
    int menuBall_ = 0; // the ball the menu was opened on
    int lastFocusedBall_ = 1;
    bool focusRingShown_ = false; // while the keyboard is in use, not the mouse
    bool helpHeard_ = false;      // the user has been here: F1 says the help from then on
};

extern TForm3 *Form3;
