/*
 * Takes a results file from disk to draws in three steps: the bytes are fetched under a size cap,
 * decoded to UTF-16 and handed to parseResultsText. The first step that fails ends the chain, and
 * its cause comes back in the ResultsReading, so a caller checks ok() once for disk, encoding and
 * content errors alike.
 */
#include "results/ResultsReader.h"

#include "platform/FileBytes.h"
#include "platform/TextDecoding.h"
#include "results/Utf8.h"

namespace results {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Leaves draws empty, as every error reading must. The value is passed only for FileTooLarge,
// where it is the file's size.
ResultsReading failed(ResultsErrorCode code, std::int64_t value = 0)
{
    ResultsReading reading;
    reading.error = ResultsError{code, 0, 0, ResultsField::None, value};
    return reading;
}

} // namespace

std::optional<DecodedText> decodeResultsText(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom)) {
        std::optional<std::u16string> text = decodeUtf8(bytes.substr(kUtf8Bom.size()));
        if (!text)
            return std::nullopt;
        return DecodedText{std::move(*text), TextEncoding::Utf8WithBom};
    }
    // The strict decoder goes first, as Shift_JIS might accept UTF-8 bytes and yield wrong
    // characters. Plain ASCII and empty input also end here, as Utf8.
    if (std::optional<std::u16string> text = decodeUtf8(bytes))
        return DecodedText{std::move(*text), TextEncoding::Utf8};
    if (std::optional<std::u16string> text = platform::decodeShiftJis(bytes))
        return DecodedText{std::move(*text), TextEncoding::ShiftJis};
    return std::nullopt;
}

ResultsReading readResultsBytes(std::string_view bytes)
{
    const std::optional<DecodedText> decoded = decodeResultsText(bytes);
    if (!decoded)
        return failed(ResultsErrorCode::UnknownEncoding);
    return parseResultsText(decoded->text);
}

ResultsReading readResultsFile(const std::filesystem::path &path)
{
    const platform::FileBytes file = platform::readRegularFileBytes(path, kMaxResultsFileBytes);
    switch (file.status) {
    case platform::FileBytesStatus::Read:
        return readResultsBytes(file.bytes);
    case platform::FileBytesStatus::CannotOpen:
        return failed(ResultsErrorCode::CannotOpen);
    case platform::FileBytesStatus::NotRegularFile:
        return failed(ResultsErrorCode::NotRegularFile);
    case platform::FileBytesStatus::TooLarge:
        return failed(ResultsErrorCode::FileTooLarge, static_cast<std::int64_t>(file.size));
    case platform::FileBytesStatus::ReadFailed:
        break;
    }
    return failed(ResultsErrorCode::ReadFailed);
}

} // namespace results
