#include "forms/mascot/Unit4.h"

#include "forms/Phrasebook.h"
#include "forms/main/Unit1.h"
#include "runtime/Wait.h"

#include <QTimer>

TformQumbo *formQumbo = nullptr;

TformQumbo::TformQumbo(QWidget *parent)
    : MascotWindow(QStringLiteral("formQumbo"), QStringLiteral("qumbo"), parent)
{}

void TformQumbo::FormShow(QObject *)
{
    move(Form1->pos() + QPoint(68, -140));
    // A screen reader names the window as it opens.
    setAccessibleName(Timer1Interval == kFarewellMs ? phrase::farewell() : phrase::greeting());
    Timer1->start(runtime::scaledMs(Timer1Interval));
}

void TformQumbo::Timer1Timer(QObject *)
{
    Timer1->stop();
    Timer1Interval = kFarewellMs;
    done(QDialog::Accepted);
}
