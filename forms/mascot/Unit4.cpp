#include "forms/mascot/Unit4.h"

#include "forms/main/Unit1.h"
#include "platform/ErrorGuard.h"
#include "platform/Wait.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

TformQumbo *formQumbo = nullptr;

TformQumbo::TformQumbo(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("formQumbo"));
    setWindowTitle(QStringLiteral("formQumbo"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(292, 273);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 300, 300);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(QStringLiteral(":/assets/qumbo.png")));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, platform::guard([this] { Timer1Timer(Timer1); }));
}

int TformQumbo::ShowModal()
{
    return exec();
}

void TformQumbo::showEvent(QShowEvent *event)
{
    platform::guarded([this] { FormShow(this); });
    QDialog::showEvent(event);
}

void TformQumbo::FormShow(QObject *)
{
    move(Form1->pos() + QPoint(68, -140));
    Timer1->start(platform::scaledMs(Timer1Interval));
}

void TformQumbo::Timer1Timer(QObject *)
{
    Timer1->stop();
    Timer1Interval = 300;
    done(QDialog::Accepted);
}
