#pragma once

#include "forms/mascot/MascotWindow.h"

// The greeting window: the mascot's face at start (about 1 s) and as the
// farewell (about 0.3 s).
class TformQumbo : public MascotWindow {
    Q_OBJECT
public:
    explicit TformQumbo(QWidget *parent = nullptr);

    void FormShow(QObject *Sender) override;
    void Timer1Timer(QObject *Sender) override;

    int Timer1Interval = 1000; // the first showing's; the tick makes it 300

private:
    bool greeted_ = false; // so the next showing is the farewell
};

extern TformQumbo *formQumbo;
