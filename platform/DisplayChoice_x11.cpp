#include "platform/DisplayChoice.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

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
