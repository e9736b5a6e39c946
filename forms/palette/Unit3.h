#pragma once

#include "platform/Controls.h"

#include <QWidget>

#include <array>

// The ball palette: the 43 balls the user drags onto the slots.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    void FormShow(QObject *Sender);

    std::array<platform::BallImage *, 44> imgPic{}; // by ball number 1..43; [0] unused

protected:
    void showEvent(QShowEvent *event) override;
};

extern TForm3 *Form3;
