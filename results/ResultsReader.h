#pragma once

#include "results/ResultsParser.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace results {

// The largest results file read: a table of every draw twice a week for a
// century stays well within it.
inline constexpr std::uint64_t kMaxResultsFileBytes = std::uint64_t{4} << 20;

enum class TextEncoding { Utf8WithBom, Utf8, ShiftJis };

struct DecodedText {
    std::u16string text; // without the byte order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// UTF-8 when the bytes start with its byte order mark (then they must be
// well-formed) or are well-formed UTF-8, else Shift_JIS; empty when they are
// neither.
std::optional<DecodedText> decodeResultsText(std::string_view bytes);

// A results file's bytes, decoded and read.
ResultsReading readResultsBytes(std::string_view bytes);

// A results file on disk. Only a regular file of at most
// kMaxResultsFileBytes is read; anything else is an error before a byte of
// it is read.
ResultsReading readResultsFile(const std::filesystem::path &path);

} // namespace results
