#include "platform/SystemMessageBox.h"

#include <windows.h>

namespace platform {

void showSystemErrorBox(const QString &text, const QString &caption)
{
    // On top of whatever is open, since no window of ours owns it.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                reinterpret_cast<const wchar_t *>(caption.utf16()), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

} // namespace platform
