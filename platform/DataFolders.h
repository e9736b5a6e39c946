#pragma once

#include <QString>

namespace platform {

// The user's own data folder for this program, written with '/' and no
// trailing separator; it need not exist. On Linux $XDG_DATA_HOME/zawamori, or
// ~/.local/share/zawamori when that variable is unset, empty or relative; on
// Windows %APPDATA%\Zawamori, the user's roaming application data.
QString userDataFolder();

} // namespace platform
