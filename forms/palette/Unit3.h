#pragma once

#include "platform/Controls.h"

#include <QWidget>

#include <array>

class QFrame;

// The ball palette: the 43 balls the user drags onto the slots.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    void FormShow(QObject *Sender);

    platform::Bevel *Bevel1 = nullptr;
    std::array<platform::BallImage *, 44> imgPic{}; // by ball number 1..43; [0] unused
    QFrame *Panel1 = nullptr;
    std::array<platform::Label *, 19> PanelLabels{}; // Label1..Label19

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool shown_ = false;
};

extern TForm3 *Form3;
