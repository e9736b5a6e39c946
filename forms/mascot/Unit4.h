#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The greeting window: the mascot's face, at start (about 1 s) and as the
// farewell (about 0.3 s). It closes itself.
class TformQumbo : public QDialog {
    Q_OBJECT
public:
    explicit TformQumbo(QWidget *parent = nullptr);

    int ShowModal();
    void FormShow(QObject *Sender);
    void Timer1Timer(QObject *Sender);

    QLabel *Image1 = nullptr;
    QTimer *Timer1 = nullptr;
    int Timer1Interval = 1000; // design value; the tick makes it 300

protected:
    void showEvent(QShowEvent *event) override;
};

extern TformQumbo *formQumbo;
