#pragma once

#include <functional>
#include <string>

namespace platform {

// The environment variables that decide the windowing system, as found
// (empty when unset).
struct DisplayEnvironment {
    std::string qpaPlatform;    // QT_QPA_PLATFORM
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType;    // XDG_SESSION_TYPE
    std::string display;        // DISPLAY
};

// Asks whether the X display of that name can be opened; called only when
// the answer matters.
using XDisplayProbe = std::function<bool(const std::string &display)>;

// The value for QT_QPA_PLATFORM, or empty to leave Qt's own choice. The
// windows stand at fixed places on the screen, which only X11 lets a program
// choose: in a Wayland session prefer its X server, with native Wayland as
// the fallback. A platform the user chose is never overridden.
std::string chooseQtPlatform(const DisplayEnvironment &env, const XDisplayProbe &xDisplayOpens);

DisplayEnvironment displayEnvironment();

// An X server answers at `display` and lets this user in.
bool xDisplayOpens(const std::string &display);

// Sets QT_QPA_PLATFORM as chosen; call before the application object exists.
// Does nothing on Windows, which has one windowing system.
void choosePlatformForSession();

} // namespace platform
