#include "platform/WindowOwner.h"

namespace platform {

// Windows ties an owned window to its owner once, when Qt shows it, and the
// owner's window exists by then: nothing to say again.
void tellWindowSystemOwner(QWidget *, QWidget *) {}

} // namespace platform
