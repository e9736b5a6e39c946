#pragma once

#include <array>

// Where the six slots stand in the main window's client area. The end-to-end
// helpers look at the same places: CMake copies these numbers into the shell
// file they source, so keep each on one line as written.
inline constexpr std::array<int, 6> kImageLefts{26, 82, 138, 193, 249, 305};
inline constexpr std::array<int, 6> kLabelLefts{23, 79, 135, 190, 246, 302};
inline constexpr int kSlotImageTop = 57;
inline constexpr int kSlotLabelTop = 98;
