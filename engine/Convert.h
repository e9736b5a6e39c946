#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The text (UTF-16, as a text field holds it) as a signed 32-bit decimal
// integer: leading blanks and one sign allowed, nothing after the digits.
// Empty when the text is no such integer.
std::optional<std::int32_t> toInt32(std::u16string_view text);

} // namespace engine
