/*
 * Converts between Shift_JIS and UTF-16 with the Windows code page calls. Both directions call
 * twice, first to measure and then to fill a buffer of exactly that size. Text that does not
 * convert exactly gives nullopt, while empty text is valid and gives an empty string.
 */
#include "platform/TextDecoding.h"

#include <windows.h>

#include <climits>

namespace platform {

namespace {

constexpr UINT kShiftJisCodePage = 932;

} // namespace

std::optional<std::u16string> decodeShiftJis(std::string_view bytes)
{
    // The call takes no empty input.
    if (bytes.empty())
        return std::u16string();
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    // The flag makes a malformed byte fail the call with 0 instead of being replaced. The bytes 82
    // A0 measure as 1, for one UTF-16 unit.
    const int wide =
        MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (wide <= 0)
        return std::nullopt;
    std::u16string text(static_cast<std::size_t>(wide), u'\0');
    if (MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                            reinterpret_cast<wchar_t *>(text.data()), wide) != wide)
        return std::nullopt;
    return text;
}

std::optional<std::string> encodeShiftJis(std::u16string_view text)
{
    if (text.empty())
        return std::string();
    // A unit takes at most two bytes, so half of INT_MAX keeps the byte count within an int.
    if (text.size() > INT_MAX / 2)
        return std::nullopt;
    const auto *wide = reinterpret_cast<const wchar_t *>(text.data());
    const int size = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    // Without the flag a character lacking a Shift_JIS form could turn into a similar one
    // unnoticed; with it, usedDefault is set.
    const int narrow = WideCharToMultiByte(kShiftJisCodePage, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0,
                                           nullptr, &usedDefault);
    if (narrow <= 0 || usedDefault)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(narrow), '\0');
    if (WideCharToMultiByte(kShiftJisCodePage, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), narrow,
                            nullptr, &usedDefault) != narrow ||
        usedDefault)
        return std::nullopt;
    return bytes;
}

} // namespace platform
