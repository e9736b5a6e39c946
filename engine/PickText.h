#pragma once

#include "engine/DrawTable.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

// The pick as it goes to the clipboard: the numbers the six slots show, in
// slot order, two digits each, one space between ("03 09 21 33 38 42").
// None while a slot shows no number (0, the blank ball) or a number out of
// 1..43.
std::optional<std::string> pickText(const std::array<int, kPositions> &shown);

} // namespace engine
