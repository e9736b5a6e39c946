#pragma once

#include <QObject>

#include <vector>

class DrawState;
class QWidget;

// While the mascot is on the screen, the main window and the palette take
// no input, as windows under a modal one would not. Every other window (a
// message box, the file dialog, the error report) answers as ever. A close
// request to either window is not lost: it goes to the state, which carries
// it out once she has finished.
class InputBlock : public QObject {
public:
    InputBlock(DrawState &state, std::vector<QWidget *> windows);
    ~InputBlock() override;
    InputBlock(const InputBlock &) = delete;
    InputBlock &operator=(const InputBlock &) = delete;

    // A window made later, blocked as the others from now on.
    void alsoBlock(QWidget *window) { windows_.push_back(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    bool isBlockedWindow(QObject *watched) const;

    DrawState &state_;
    std::vector<QWidget *> windows_;
    bool installed_ = false;
};
