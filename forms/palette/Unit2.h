#pragma once

#include "platform/Controls.h"

#include <QDialog>

class QComboBox;
class QPushButton;

// The number-entry window: created and kept under the slot being fixed, but
// never opened.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void FormShow(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void cbx1Change(QObject *Sender);

    platform::Shape *Shape1 = nullptr;
    platform::Label *Label1 = nullptr;
    QComboBox *cbx1 = nullptr;
    platform::Label *Label2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    platform::BallImage *Img1 = nullptr;
    bool Accepted = false;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TForm2 *Form2;
