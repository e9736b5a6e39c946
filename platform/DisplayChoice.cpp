#include "platform/DisplayChoice.h"

#include <xcb/xcb.h>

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

bool xDisplayOpens(const std::string &display)
{
    // The same library, protocol and authorisation that Qt's X11 platform
    // uses, for every form of display name (local socket, TCP, forwarded).
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}

void choosePlatformForSession()
{
    const std::string chosen = chooseQtPlatform(displayEnvironment(), xDisplayOpens);
    if (!chosen.empty())
        setenv("QT_QPA_PLATFORM", chosen.c_str(), 1);
}

} // namespace platform
