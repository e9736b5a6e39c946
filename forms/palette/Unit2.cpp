#include "forms/palette/Unit2.h"

#include <QComboBox>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    cbx1 = new QComboBox(this);
    Img1 = new platform::BallImage(this, QStringLiteral("Img1"));
}
