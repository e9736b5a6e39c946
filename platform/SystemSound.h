#pragma once

#include "platform/Prompt.h"

namespace platform {

// Plays the desktop's own sound for an error or a warning; silent where the
// desktop has none.
void playSystemSound(BeepKind kind);

} // namespace platform
