// The picture settings view: single replacements from bitmap files.
#include "forms/main/Unit1.h"

#include <QPushButton>
#include <QStatusBar>

void TForm1::btnViewClick(QObject *) {}

void TForm1::Button3Click(QObject *)
{
    ViewOpen = false;
    resize(width(), kCompactHeight);
    btnView->setEnabled(true);
    StatusBar1->move(0, 168);
}

void TForm1::ImgSetOld1ContextPopup(QObject *) {}
void TForm1::N1Click(QObject *) {}
void TForm1::Button4Click(QObject *) {}
