#include "forms/mascot/MascotWindow.h"

#include "forms/Assets.h"

#include "platform/ErrorGuard.h"
#include "platform/FocusReturn.h"
#include "platform/WindowBackground.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

MascotWindow::MascotWindow(const QString &name, const QString &picture, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(name);
    // What the window list and a screen reader call her.
    setWindowTitle(QStringLiteral("おばちゃん"));
    setWindowModality(Qt::ApplicationModal);
    // The 300 x 300 picture shows its upper-left 292 x 273.
    setFixedSize(292, 273);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 300, 300);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureName_ = picture;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, platform::guard([this] { Timer1Timer(Timer1); }));
}

int MascotWindow::ShowModal()
{
    const platform::FocusReturn focusReturn;
    return exec();
}

void MascotWindow::showEvent(QShowEvent *event)
{
    // Decoded at the first showing, not while the program starts.
    if (!pictureName_.isEmpty()) {
        Image1->setPixmap(QPixmap::fromImage(assets::picture(pictureName_)));
        pictureName_.clear();
    }
    platform::guarded([this] { FormShow(this); });
    // What she shows this time is on the screen from the first frame on, not
    // a black square first.
    platform::guarded([this] { platform::setUndrawnAreaPicture(windowHandle(), grab().toImage()); });
    QDialog::showEvent(event);
}

void MascotWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
