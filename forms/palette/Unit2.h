#pragma once

#include "widgets/BuiltOnUse.h"
#include "widgets/Controls.h"

#include <QDialog>

#include <memory>

class DrawState;
class QComboBox;
struct PictureSet;
class QPushButton;

// The number-entry window: created and kept under the slot being fixed, but
// never opened.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(const DrawState &state, const PictureSet &pictures, QWidget *parent = nullptr);

    void FormShow(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void cbx1Change(QObject *Sender);

    // Waits at `topLeft`, under the slot being fixed, ready for a number:
    // an empty entry and the blank ball.
    void waitUnderSlot(QPoint topLeft);

    // Built when first reached for: the window is never opened, and its
    // combo box alone would cost start-up a noticeable share.
    widgets::OneBuiltOnUse<widgets::Shape> Shape1{[this] { return controls().Shape1; }};
    widgets::OneBuiltOnUse<widgets::Label> Label1{[this] { return controls().Label1; }};
    widgets::OneBuiltOnUse<QComboBox> cbx1{[this] { return controls().cbx1; }};
    widgets::OneBuiltOnUse<widgets::Label> Label2{[this] { return controls().Label2; }};
    widgets::OneBuiltOnUse<QPushButton> Button1{[this] { return controls().Button1; }};
    widgets::OneBuiltOnUse<QPushButton> Button2{[this] { return controls().Button2; }};
    widgets::OneBuiltOnUse<widgets::BallImage> Img1{[this] { return controls().Img1; }};
    bool Accepted = false;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const DrawState &state_;
    const PictureSet &pictures_;
    struct Controls {
        widgets::Shape *Shape1 = nullptr;
        widgets::Label *Label1 = nullptr;
        QComboBox *cbx1 = nullptr;
        widgets::Label *Label2 = nullptr;
        QPushButton *Button1 = nullptr;
        QPushButton *Button2 = nullptr;
        widgets::BallImage *Img1 = nullptr;
    };
    const Controls &controls();
    std::unique_ptr<Controls> controls_;
};

extern TForm2 *Form2;
