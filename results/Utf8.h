#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace results {

// Well-formed UTF-8 as UTF-16; empty when the bytes are not such text (an
// overlong form, a surrogate, a cut sequence). Shift_JIS text is almost
// never well-formed UTF-8, so this tells the two apart.
std::optional<std::u16string> decodeUtf8(std::string_view bytes);

} // namespace results
