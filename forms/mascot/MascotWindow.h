#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// A borderless picture of the mascot, shown modally; it places itself when
// shown and closes itself when its timer ticks, and only then. It never
// takes the focus: its words reach a screen reader as a notice.
class MascotWindow : public QDialog {
    Q_OBJECT
public:
    MascotWindow(const QString &name, const QString &picture, QWidget *parent = nullptr);

    // Shows the window modally, without taking the keyboard focus; once it
    // has closed, the focus is where it was.
    int ShowModal();

    // What a screen reader says as the window shows.
    virtual QString spokenWords() const { return accessibleName(); }

    virtual void FormShow(QObject *Sender) = 0;
    virtual void Timer1Timer(QObject *Sender) = 0;

    QLabel *Image1 = nullptr;
    QTimer *Timer1 = nullptr;

    // Esc would reject the window, and a close request from the window
    // manager close it; neither ends it early, only its timer does.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void stackAboveOwner();

    QString pictureName_; // the built-in picture's name, until the first showing
};
