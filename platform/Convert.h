#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// The text as a signed 32-bit decimal integer: leading blanks allowed,
// nothing after the digits. Empty when the text is no such integer.
std::optional<std::int32_t> toInt32(const QString &text);

} // namespace platform
