/*
 * One window plays two roles, told apart by Timer1Interval: 1000 greets, 300 says farewell.
 */
#include "forms/mascot/Unit4.h"

#include "forms/Phrasebook.h"
#include "runtime/Wait.h"

#include <QTimer>

TformQumbo *formQumbo = nullptr;

TformQumbo::TformQumbo(const QWidget &mainWindow, Announcer &announcer, QWidget *parent)
    : MascotWindow(QStringLiteral("formQumbo"), QStringLiteral("qumbo"), mainWindow, announcer, parent)
{}

// Runs inside show(), so the name is set before appear() announces it.
void TformQumbo::FormShow(QObject *)
{
    placeBesideMainWindow({68, -140});
    // A screen reader names the window as it opens.
    setAccessibleName(Timer1Interval == kFarewellMs ? phrase::farewell() : phrase::greeting());
    Timer1->start(runtime::scaledMs(Timer1Interval));
}

void TformQumbo::Timer1Timer(QObject *)
{
    Timer1->stop();
    // Set before disappear(), whose finished() may lead straight to another showing.
    Timer1Interval = kFarewellMs;
    disappear(QDialog::Accepted);
}
