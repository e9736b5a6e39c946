/*
 * Converts UTF-8 to UTF-16 in one strict pass: the lead byte gives the sequence length, the
 * following bytes complete the code point, and its range is checked before it is appended. One bad
 * byte rejects the whole input; nothing is replaced or skipped.
 */
#include "results/Utf8.h"

#include <cstdint>

namespace results {

std::optional<std::u16string> decodeUtf8(std::string_view bytes)
{
    std::u16string text;
    // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
    text.reserve(bytes.size());
    const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = byteAt(i);
        if (lead < 0x80) {
            text.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t point = 0;
        char32_t lowest = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
            lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
            lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
            lowest = 0x10000;
        } else {
            return std::nullopt;
        }
        // Keeps byteAt inside the input; i is below the size here, so the subtraction cannot wrap.
        if (bytes.size() - i < static_cast<std::size_t>(length))
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const std::uint8_t next = byteAt(i + static_cast<std::size_t>(k));
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0, below 0x800, so it is refused as overlong.
        if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        if (point >= 0x10000) {
            // For example, U+1F600 leaves 0xF600, which splits into D83D and DE00.
            point -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(point));
        }
        i += static_cast<std::size_t>(length);
    }
    return text;
}

} // namespace results
