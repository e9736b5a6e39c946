#pragma once

#include <functional>

namespace widgets {

// Runs `change` without telling screen readers of the enabled or disabled
// state it gives each control. Disabling a window tells it of every control
// inside, twice each; a screen reader flooded so drops what it is told next,
// the notices included. For a lock the user cannot reach meanwhile.
void withoutStateEvents(const std::function<void()> &change);

// Runs `change` without telling screen readers anything of it. For a control
// out of reach that changes every frame, whose every change a screen reader
// would fetch and then drop.
void withoutAccessibilityEvents(const std::function<void()> &change);

} // namespace widgets
