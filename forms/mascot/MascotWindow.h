#pragma once

#include <QDialog>
#include <QPointer>

class Announcer;
class QLabel;
class QTimer;

// A borderless picture of the mascot. It places itself beside the main
// window when shown and hides itself when its timer ticks, and only then;
// nothing waits for it meanwhile. It never takes the focus: its words reach
// a screen reader through the announcer.
class MascotWindow : public QDialog {
    Q_OBJECT
public:
    MascotWindow(const QString &name, const QString &picture, const QWidget &mainWindow, Announcer &announcer,
                 QWidget *parent = nullptr);

    // Shows the window without taking the keyboard focus; finished()
    // follows when its time is up.
    void appear();
    // Her time is up: the window hides, and finished() says so.
    void disappear(int result);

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
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Where the window stands, `offset` from the main window's outer corner,
    // off `keepClear` (in the main window's client area) where there is room.
    void placeBesideMainWindow(QPoint offset, const QRect &keepClear = {});

private:
    void stackAboveOwner();

    const QWidget &mainWindow_;
    Announcer &announcer_;
    QString pictureName_; // the built-in picture's name, until the first showing
    // Who had the keyboard when she appeared, and whether the window system
    // gave it to her all the same.
    QPointer<QWidget> windowBefore_;
    QPointer<QWidget> controlBefore_;
    bool tookKeyboard_ = false;
    void giveKeyboardBack();
};
