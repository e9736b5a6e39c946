#include "platform/DisplayChoice.h"

#include <cstdlib>

namespace platform {

std::string chooseQtPlatform(const DisplayEnvironment &env, const XDisplayProbe &xDisplayOpens)
{
    if (!env.qpaPlatform.empty())
        return {};
    const bool wayland = !env.waylandDisplay.empty() || env.sessionType == "wayland";
    if (!wayland)
        return {};
    // A display that does not answer would cost Qt a failed attempt and two
    // warnings before it falls back; with X11 as the only choice it aborts.
    if (!env.display.empty() && xDisplayOpens(env.display))
        return "xcb;wayland";
    return "wayland";
}

DisplayEnvironment displayEnvironment()
{
    const auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return {variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"), variable("XDG_SESSION_TYPE"),
            variable("DISPLAY")};
}

} // namespace platform
