// Whole picture sets from the picture folder.
#include "forms/main/Unit1.h"

void TForm1::Button5Click(QObject *) {}
void TForm1::Label0DblClick(QObject *) {}
void TForm1::PresentPictureSet() {}
