#include "platform/DisplayChoice.h"

namespace platform {

// Windows has one windowing system, and no X server to ask for.
bool xDisplayOpens(const std::string &)
{
    return false;
}

void choosePlatformForSession() {}

} // namespace platform
