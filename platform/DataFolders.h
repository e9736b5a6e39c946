#pragma once

#include <QString>

namespace platform {

// The user's own data folder for this program: $XDG_DATA_HOME/zawamori, or
// ~/.local/share/zawamori when that variable is unset, empty or relative.
// Written with '/' and no trailing separator; it need not exist.
QString userDataFolder();

} // namespace platform
