#pragma once

#include <QPushButton>

namespace widgets {

// A push button that Return and keypad Enter press as Space does: down on
// the key press, a click on its release. Only the focused button answers;
// no button is ever a default button that Enter presses from elsewhere.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace widgets
