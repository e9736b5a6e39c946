#pragma once

#include <QString>

namespace platform {

// The system's own message box with the error icon, `caption` and one OK
// button; returns when it is closed. Needs no window of the program.
void showSystemErrorBox(const QString &text, const QString &caption);

} // namespace platform
