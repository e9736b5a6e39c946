#pragma once

#include <functional>

namespace support {

// A test's wait while the program runs: processes pending events at least
// once, then blocks in the event loop until `ms` milliseconds have passed on
// a steady clock, or until `stop` says so. It is asked at every turn of the
// loop, and the wait ends within one turn of it saying so. Never spins: a
// precise timer wakes the loop at the deadline.
void waitProcessingEvents(int ms, const std::function<bool()> &stop = {});

} // namespace support
