#pragma once

#include "MainControls.h"

#include <QRect>

// The picture settings view as the user sees it: the window grown for it,
// its cancel button shown inside the window.
inline bool settingsViewInSight()
{
    QWidget *cancel = button("Button3");
    return Form1->height() == TForm1::kViewHeight && cancel->isVisible() &&
           Form1->rect().contains(QRect(cancel->mapTo(Form1, QPoint(0, 0)), cancel->size()));
}
