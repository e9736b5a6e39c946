#include "platform/SystemSound.h"

#include <QApplication>

namespace platform {

void playSystemSound(BeepKind)
{
    QApplication::beep();
}

} // namespace platform
