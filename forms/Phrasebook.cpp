#include "forms/Phrasebook.h"

namespace phrase {

// --- Copying the pick

// --- Ball pictures

// --- Everything else

} // namespace phrase
