#pragma once

#include <functional>

namespace runtime {

// Tests run the program's waits and timers faster; 1 in the program.
void setTimeScale(double scale);
// ms scaled by the time scale, at least 1 for any positive ms.
int scaledMs(int ms);

// Processes pending events at least once, then blocks in the event loop until
// `ms` milliseconds have passed on a steady clock, or until `stop` says so:
// it is asked at every turn of the loop, and the wait ends within one turn of
// it saying so. Never spins: a precise timer wakes the loop at the deadline.
void waitProcessingEvents(int ms, const std::function<bool()> &stop = {});

} // namespace runtime
