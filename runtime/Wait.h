#pragma once

namespace runtime {

// Tests run the program's waits and timers faster; 1 in the program.
void setTimeScale(double scale);
// ms scaled by the time scale, at least 1 for any positive ms.
int scaledMs(int ms);

} // namespace runtime
