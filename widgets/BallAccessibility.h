#pragma once

namespace widgets {

// Lets assistive technology hear a ball that takes the keyboard focus as an
// item of a list that can be selected. Installing twice is harmless.
void installBallAccessibility();

} // namespace widgets
