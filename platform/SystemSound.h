#pragma once

namespace platform {

enum class BeepKind { Error, Warning };

// Plays the desktop's own sound for an error or a warning; silent where the
// desktop has none.
void playSystemSound(BeepKind kind);

} // namespace platform
