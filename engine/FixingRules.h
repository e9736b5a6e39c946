#pragma once

#include "engine/DrawTable.h"

#include <cstdint>

namespace engine {

// May n be fixed at slot (1..6), given the nearest fixed slots on each side?
// The slot's own flag is not looked at.
bool IsNumberAllowedAt(const DrawTable &table, int slot, std::int32_t n);

} // namespace engine
