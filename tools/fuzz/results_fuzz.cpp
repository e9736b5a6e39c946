// libFuzzer entry for the results parser, over the text a file decodes to:
// well-formed UTF-8 input is read as such, anything else as UTF-16 code
// units (two bytes each, little end first), so that the parser also meets
// unpaired surrogates and every other unit. Any text must give either
// draws that keep every promise of DrawResult or an error that names a line
// of the text; LF or CRLF line ends must not change the outcome. Anything
// else (a sanitizer report, an exception, a broken promise) is a crash.
#include "results/ResultsParser.h"
#include "results/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

std::string encodeUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::size_t lineCount(std::u16string_view text)
{
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            ++lines;
    return lines;
}

void checkDraw(const results::DrawResult &draw, std::u16string_view text)
{
    using namespace results;
    check(draw.drawNumber >= 1);
    check(!draw.dateText.empty() && text.find(draw.dateText) != std::u16string_view::npos);
    for (int i = 0; i < kMainNumbers; ++i) {
        check(draw.mainNumbers[i] >= kLowestNumber && draw.mainNumbers[i] <= kHighestNumber);
        check(std::count(draw.mainNumbers.begin(), draw.mainNumbers.end(), draw.mainNumbers[i]) == 1);
    }
    check(draw.bonus >= kLowestNumber && draw.bonus <= kHighestNumber);
    check(std::find(draw.mainNumbers.begin(), draw.mainNumbers.end(), draw.bonus) == draw.mainNumbers.end());
    for (const TierPayout &payout : draw.payouts)
        check(payout.kind == PayoutKind::Yen ? payout.yen > 0 : payout.yen == 0);
}

void checkReading(const results::ResultsReading &reading, std::u16string_view text)
{
    using namespace results;
    if (!reading.ok()) {
        const ResultsError &e = *reading.error;
        check(reading.draws.empty());
        check(std::find(std::begin(kAllResultsErrorCodes), std::end(kAllResultsErrorCodes), e.code) !=
              std::end(kAllResultsErrorCodes));
        // Files, their size and their encoding are the reader's part.
        check(e.code != ResultsErrorCode::CannotOpen && e.code != ResultsErrorCode::NotRegularFile &&
              e.code != ResultsErrorCode::FileTooLarge && e.code != ResultsErrorCode::ReadFailed &&
              e.code != ResultsErrorCode::UnknownEncoding);
        check(e.line >= 0 && static_cast<std::size_t>(e.line) <= lineCount(text));
        check(e.column >= 0 && (e.line > 0 || e.column == 0));
        check(!describeResultsError(e).empty());
        return;
    }
    check(!reading.draws.empty());
    check(reading.kind == ResultsKind::Table || reading.draws.size() == 1);
    for (std::size_t i = 0; i < reading.draws.size(); ++i) {
        checkDraw(reading.draws[i], text);
        check(i == 0 || reading.draws[i - 1].drawNumber > reading.draws[i].drawNumber);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::u16string text;
    if (std::optional<std::u16string> utf8 = results::decodeUtf8(bytes)) {
        check(encodeUtf8(*utf8) == bytes);
        text = std::move(*utf8);
    } else {
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }

    const results::ResultsReading reading = results::parseResultsText(text);
    checkReading(reading, text);

    if (text.find(u'\r') == std::u16string::npos && text.find(u'\n') != std::u16string::npos) {
        std::u16string crlf;
        for (const char16_t c : text) {
            if (c == u'\n')
                crlf += u'\r';
            crlf += c;
        }
        const results::ResultsReading again = results::parseResultsText(crlf);
        check(again.error == reading.error && again.kind == reading.kind && again.draws == reading.draws);
    }
    return 0;
}
