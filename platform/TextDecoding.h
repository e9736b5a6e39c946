#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Shift_JIS text (as Windows writes it, code page 932) as UTF-16; empty when
// the bytes are not such text. Each system has a decoder of its own: Linux
// through Qt's ICU, Windows through its own code page, since the Windows Qt
// has no ICU.
std::optional<std::u16string> decodeShiftJis(std::string_view bytes);

// UTF-16 text as Shift_JIS; empty when a character has no Shift_JIS form.
std::optional<std::string> encodeShiftJis(std::u16string_view text);

} // namespace platform
