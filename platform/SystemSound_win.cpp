/*
 * Has Windows play the sound the user's settings give that icon.
 */
#include "platform/SystemSound.h"

#include <windows.h>

namespace platform {

void playSystemSound(BeepKind kind)
{
    MessageBeep(kind == BeepKind::Error ? MB_ICONERROR : MB_ICONWARNING);
}

} // namespace platform
