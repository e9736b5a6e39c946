/*
 * Scales millisecond waits by one process-wide factor.
 */
#include "runtime/Wait.h"

#include <algorithm>

namespace runtime {
namespace {
double timeScale = 1.0;
}

void setTimeScale(double scale)
{
    timeScale = scale;
}

int scaledMs(int ms)
{
    if (ms <= 0 || timeScale == 1.0)
        return ms;
    // At 0.01, 66 ms truncates to 0 and becomes 1.
    return std::max(1, static_cast<int>(ms * timeScale));
}

} // namespace runtime
