#include "forms/palette/Unit3.h"

#include "forms/main/Unit1.h"
#include "platform/ErrorGuard.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(250, 497);
    move(740, 203);
}

void TForm3::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::guarded([this] { FormShow(this); });
}

void TForm3::FormShow(QObject *) {}
