/*
 * Turns error codes and fields into the Japanese words the user reads, and joins them with line,
 * column and value into one sentence. The code picks the sentence and decides whether the value is
 * shown; the field supplies the name in brackets. The two index helpers go the other way, from a
 * number or tier index to its field, and rest on the order of the enumerators.
 */
#include "results/ResultsError.h"

namespace results {

// Counts on from Main1, so Main1 to Main6 must stay consecutive in the enum: n = 4 gives Main4.
// The range of n is not checked here.
ResultsField mainNumberField(int n)
{
    return static_cast<ResultsField>(static_cast<int>(ResultsField::Main1) + n - 1);
}

// Same arithmetic from Tier1, with the same need for consecutive enumerators; n is 1 to 5.
ResultsField tierField(int n)
{
    return static_cast<ResultsField>(static_cast<int>(ResultsField::Tier1) + n - 1);
}

std::string_view resultsErrorText(ResultsErrorCode code)
{
    // Without a default label a compiler can warn when a new code has no text; the return below
    // the switch covers a value outside the enum.
    switch (code) {
    case ResultsErrorCode::CannotOpen:
        return "ファイルを開けません";
    case ResultsErrorCode::NotRegularFile:
        return "ふつうのファイルではありません";
    case ResultsErrorCode::FileTooLarge:
        return "ファイルが大きすぎます（4MBまで）";
    case ResultsErrorCode::ReadFailed:
        return "ファイルを読み込めませんでした";
    case ResultsErrorCode::UnknownEncoding:
        return "文字コードが分かりません（Shift_JISかUTF-8にしてください）";
    case ResultsErrorCode::NotResultsFile:
        return "当せん番号のファイルではありません";
    case ResultsErrorCode::MissingColumn:
        return "必要な項目がありません";
    case ResultsErrorCode::MissingValue:
        return "値が空です";
    case ResultsErrorCode::NotANumber:
        return "数字として読めません";
    case ResultsErrorCode::NumberOutOfRange:
        return "数字が1〜43の範囲にありません";
    case ResultsErrorCode::RepeatedNumber:
        return "本数字に同じ数字が二つあります";
    case ResultsErrorCode::BonusAmongMain:
        return "ボーナス数字が本数字と同じです";
    case ResultsErrorCode::WrongNumberCount:
        return "本数字が6個ではありません";
    case ResultsErrorCode::BadDrawNumber:
        return "回号が読めません";
    case ResultsErrorCode::BadPayout:
        return "当せん金額が読めません";
    case ResultsErrorCode::RepeatedDraw:
        return "同じ回が二度あります";
    case ResultsErrorCode::NoDraws:
        return "当せん番号が一つもありません";
    }
    return "読み込めませんでした";
}

std::string_view resultsFieldText(ResultsField field)
{
    switch (field) {
    // The empty text tells describeResultsError() that there is no field to name.
    case ResultsField::None:
        return "";
    case ResultsField::DrawNumber:
        return "回号";
    case ResultsField::Date:
        return "抽せん日";
    case ResultsField::Main1:
        return "第1数字";
    case ResultsField::Main2:
        return "第2数字";
    case ResultsField::Main3:
        return "第3数字";
    case ResultsField::Main4:
        return "第4数字";
    case ResultsField::Main5:
        return "第5数字";
    case ResultsField::Main6:
        return "第6数字";
    case ResultsField::Bonus:
        return "ボーナス数字";
    case ResultsField::Tier1:
        return "1等";
    case ResultsField::Tier2:
        return "2等";
    case ResultsField::Tier3:
        return "3等";
    case ResultsField::Tier4:
        return "4等";
    case ResultsField::Tier5:
        return "5等";
    }
    return "";
}

namespace {

// Codes whose value is a number the user would want to see.
bool showsValue(ResultsErrorCode code)
{
    switch (code) {
    case ResultsErrorCode::NumberOutOfRange:
    case ResultsErrorCode::RepeatedNumber:
    case ResultsErrorCode::BonusAmongMain:
    case ResultsErrorCode::WrongNumberCount:
    case ResultsErrorCode::RepeatedDraw:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string describeResultsError(const ResultsError &error)
{
    // Appended piece by piece: "literal" + std::string draws a false
    // -Wrestrict from GCC 12.
    std::string text;
    if (error.line > 0) {
        text += std::to_string(error.line);
        text += "行目";
        if (error.column > 0) {
            text += " ";
            text += std::to_string(error.column);
            text += "列目";
        }
        text += ": ";
    }
    text += resultsErrorText(error.code);
    // The value here is a size in bytes, so it gets its own wording and skips the field.
    if (error.code == ResultsErrorCode::FileTooLarge) {
        text += "（";
        text += std::to_string(error.value);
        text += "バイト）";
        return text;
    }
    const std::string_view field = resultsFieldText(error.field);
    const bool value = showsValue(error.code);
    if (field.empty() && !value)
        return text;
    text += "（";
    text += field;
    if (!field.empty() && value)
        text += ": ";
    if (value) {
        const bool draw = error.code == ResultsErrorCode::RepeatedDraw;
        if (draw)
            text += "第";
        text += std::to_string(error.value);
        if (draw)
            text += "回";
    }
    text += "）";
    return text;
}

} // namespace results
