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

    QComboBox *cbx1 = nullptr;
    platform::BallImage *Img1 = nullptr;
    bool Accepted = false;
};

extern TForm2 *Form2;
