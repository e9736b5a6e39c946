#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace results {

enum class ResultsErrorCode {
    CannotOpen,     // missing, or not ours to read
    NotRegularFile, // a folder, FIFO, socket or device
    FileTooLarge,   // value: the file's size
    ReadFailed,
    UnknownEncoding,  // neither UTF-8 nor Shift_JIS
    NotResultsFile,   // no header row and no 本数字 line
    MissingColumn,    // field: what the header or the per-draw file lacks
    MissingValue,     // line, column, field: a cell that is empty or not there
    NotANumber,       // line, column, field
    NumberOutOfRange, // line, column, field, value: not 1..43
    RepeatedNumber,   // line, column, field, value: a main number twice
    BonusAmongMain,   // line, column, value
    WrongNumberCount, // line, value: a 本数字 line without six numbers
    BadDrawNumber,    // line, column
    BadPayout,        // line, column, field (the tier)
    RepeatedDraw,     // line, value: the draw number met before
    NoDraws,          // a header and no rows
};

// What an error is about.
enum class ResultsField {
    None,
    DrawNumber,
    Date,
    Main1,
    Main2,
    Main3,
    Main4,
    Main5,
    Main6,
    Bonus,
    Tier1,
    Tier2,
    Tier3,
    Tier4,
    Tier5,
};

struct ResultsError {
    ResultsErrorCode code = ResultsErrorCode::NotResultsFile;
    int line = 0;   // 1-based; 0 when the error is about no line
    int column = 0; // 1-based cell of the line; 0 when about no cell
    ResultsField field = ResultsField::None;
    std::int64_t value = 0;

    friend bool operator==(const ResultsError &, const ResultsError &) = default;
};

// The n-th main number (1..6) or tier (1..5).
ResultsField mainNumberField(int n);
ResultsField tierField(int n);

// Every code, for whoever shows them all.
inline constexpr ResultsErrorCode kAllResultsErrorCodes[] = {
    ResultsErrorCode::CannotOpen,       ResultsErrorCode::NotRegularFile,  ResultsErrorCode::FileTooLarge,
    ResultsErrorCode::ReadFailed,       ResultsErrorCode::UnknownEncoding, ResultsErrorCode::NotResultsFile,
    ResultsErrorCode::MissingColumn,    ResultsErrorCode::MissingValue,    ResultsErrorCode::NotANumber,
    ResultsErrorCode::NumberOutOfRange, ResultsErrorCode::RepeatedNumber,  ResultsErrorCode::BonusAmongMain,
    ResultsErrorCode::WrongNumberCount, ResultsErrorCode::BadDrawNumber,   ResultsErrorCode::BadPayout,
    ResultsErrorCode::RepeatedDraw,     ResultsErrorCode::NoDraws,
};

// The user's words for each code and field, in Japanese (UTF-8).
std::string_view resultsErrorText(ResultsErrorCode code);
std::string_view resultsFieldText(ResultsField field);

// The whole sentence for the user: what is wrong, and where.
// "3行目 5列目: 数字が1〜43の範囲にありません（第4数字: 44）"
std::string describeResultsError(const ResultsError &error);

} // namespace results
