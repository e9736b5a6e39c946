// Fixing numbers at slots and releasing them.
#include "forms/main/Unit1.h"

bool TForm1::IsNumberAllowedAt(std::int32_t) const
{
    return false;
}
bool TForm1::ToggleSlotFix(std::int32_t, int)
{
    return false;
}
bool TForm1::RefusesDrop()
{
    return false;
}
bool TForm1::ImgDragOver(QObject *, QObject *, const QMimeData *) const
{
    return false;
}
void TForm1::ImgDragDrop(QObject *, QObject *) {}
void TForm1::lbFnDblClick(QObject *) {}
