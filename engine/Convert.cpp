#include "engine/Convert.h"

#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr bool isAsciiSpace(char16_t c)
{
    return c == u' ' || (c >= 0x09 && c <= 0x0d);
}

// What the text fields' toolkit counts as white space in a character: ASCII
// tab to carriage return, the space, and the Unicode separators.
bool isSpace(char16_t c)
{
    return isAsciiSpace(c) || c == 0x85 || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a) ||
           c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

} // namespace

std::optional<std::int32_t> toInt32(std::u16string_view text)
{
    if (text.empty() || isSpace(text.back()))
        return std::nullopt;
    // The number is read as a C string: up to the first NUL, if any. Around
    // it only ASCII blanks may stand, and nothing but ASCII counts.
    text = text.substr(0, text.find(u'\0'));
    std::size_t i = 0;
    while (i < text.size() && isAsciiSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // One past the largest magnitude: the lowest value's.
    constexpr std::int64_t kLimit = -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    std::int64_t magnitude = 0;
    const std::size_t firstDigit = i;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - u'0');
        if (magnitude > kLimit)
            return std::nullopt;
    }
    if (i == firstDigit)
        return std::nullopt;
    while (i < text.size() && isAsciiSpace(text[i]))
        ++i;
    if (i != text.size())
        return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace engine
