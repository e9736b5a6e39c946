// Which windowing system the program asks Qt for, from the environment alone.
#include "platform/DisplayChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char *what;
    platform::DisplayEnvironment env; // QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY
    bool xOpens;
    std::string expected; // empty: Qt's own choice stands
};

// X11 first in a Wayland session, so the windows can stand where they
// belong; native Wayland behind it, and alone when the X display is dead.
// The user's own choice and plain X11 sessions are left alone.
TEST(DisplayChoice, FollowsTheSessionAndNeverOverridesTheUser)
{
    const std::vector<Case> cases{
        {"user chose wayland", {"wayland", "wayland-0", "wayland", ":0"}, true, ""},
        {"user chose xcb", {"xcb", "wayland-0", "wayland", ":0"}, true, ""},
        {"X11 session", {"", "", "x11", ":0"}, true, ""},
        {"no session type, X11 only", {"", "", "", ":0"}, true, ""},
        {"X11 session, dead display", {"", "", "x11", ":9"}, false, ""},
        {"Wayland socket with XWayland", {"", "wayland-0", "", ":0"}, true, "xcb;wayland"},
        {"Wayland session type with XWayland", {"", "", "wayland", ":0"}, true, "xcb;wayland"},
        {"both known, XWayland", {"", "wayland-1", "wayland", ":1"}, true, "xcb;wayland"},
        {"Wayland, DISPLAY names no server", {"", "wayland-0", "wayland", ":9"}, false, "wayland"},
        {"Wayland session type, dead display", {"", "", "wayland", ":9"}, false, "wayland"},
        {"Wayland without XWayland", {"", "wayland-0", "wayland", ""}, true, "wayland"},
        {"tty session type with a Wayland socket", {"", "wayland-0", "tty", ":0"}, true, "xcb;wayland"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> asked;
        const std::string chosen = platform::chooseQtPlatform(c.env, [&](const std::string &display) {
            asked.push_back(display);
            return c.xOpens;
        });
        EXPECT_EQ(chosen, c.expected) << c.what;
        // The display is asked after only where the answer decides.
        const bool wayland =
            c.env.qpaPlatform.empty() && (!c.env.waylandDisplay.empty() || c.env.sessionType == "wayland");
        const bool shouldAsk = wayland && !c.env.display.empty();
        EXPECT_EQ(asked, shouldAsk ? std::vector<std::string>{c.env.display} : std::vector<std::string>{})
            << c.what;
    }
}

// The probe itself: a display number nobody serves does not open, and asking
// does not end the program as Qt's X11 platform would.
TEST(DisplayChoice, ADisplayWithoutAServerDoesNotOpen)
{
    EXPECT_FALSE(platform::xDisplayOpens(":4091"));
    EXPECT_FALSE(platform::xDisplayOpens("not a display"));
}

} // namespace
