#pragma once

#include "forms/mascot/MascotWindow.h"

// The greeting window: the mascot's face at start (about 1 s) and as the
// farewell (about 0.3 s).
class TformQumbo : public MascotWindow {
    Q_OBJECT
public:
    TformQumbo(const QWidget &mainWindow, Announcer &announcer, QWidget *parent = nullptr);

    void FormShow(QObject *Sender) override;
    void Timer1Timer(QObject *Sender) override;

    static constexpr int kGreetingMs = 1000;
    static constexpr int kFarewellMs = 300;
    // The first showing's; its tick makes every later showing the farewell.
    int Timer1Interval = kGreetingMs;
};

extern TformQumbo *formQumbo;
