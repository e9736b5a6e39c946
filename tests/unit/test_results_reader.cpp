/*
 * Checks the way from a results file's bytes to draws or to one error: telling the encoding,
 * decoding to UTF-16, parsing a per-draw file or a table, and reading from disk. Most tests walk a
 * table of cases, feeding bytes to readResultsBytes and comparing whole DrawResult or ResultsError
 * values, so a wrong place in the file fails as surely as a wrong code. Helpers build the inputs
 * and expected values, and the PrintTo overloads make failures readable. The ResultsFile fixture
 * gives its tests a folder of their own for cases that need real files, among them kinds that must
 * be refused before reading.
 */
#include "platform/TextDecoding.h"
#include "results/ResultsReader.h"
#include "results/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace results;

namespace {

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate and the unit after it make one character: D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = U+1F600. The length check keeps ++i inside the text, and that ++i also
        // makes the loop pass over the second unit.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        // The lead byte tells the length and each later byte carries six bits. 本 is U+672C, so it
        // takes the three-byte branch and becomes E6 9C AC.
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

// A failed decoding is recorded with EXPECT, since ASSERT cannot be used in a function that
// returns a value; the empty text then lets the caller go on without touching an empty optional.
std::u16string utf16(std::string_view utf8)
{
    const std::optional<std::u16string> text = decodeUtf8(utf8);
    EXPECT_TRUE(text.has_value()) << utf8;
    return text.value_or(u"");
}

// The text (UTF-8 in this file) as Shift_JIS, by the system's own encoder.
std::string shiftJis(std::string_view utf8)
{
    const std::optional<std::string> bytes = platform::encodeShiftJis(utf16(utf8));
    EXPECT_TRUE(bytes.has_value()) << utf8;
    return bytes.value_or("");
}

// Expected where a tier's payout column is absent or its cell is empty. It must stay distinct from
// kNoWinner, which is expected where the file says 該当なし.
const TierPayout kNotGiven{};
const TierPayout kNoWinner{PayoutKind::NoWinner, 0};

TierPayout yen(std::int64_t amount)
{
    return {PayoutKind::Yen, amount};
}

// Tiers left out of the list are value-initialised and so equal kNotGiven; a case need name
// payouts only up to the last one its file gives.
DrawResult draw(int number, std::u16string date, std::array<int, kMainNumbers> mains, int bonus,
                std::array<TierPayout, kTiers> payouts = {})
{
    return {number, std::move(date), mains, bonus, payouts};
}

// The bank's file in Shift_JIS, written out byte by byte so that the
// decoder is checked against bytes, not against its own encoder: full-width
// digits, 該当なし, payouts quoted with separators and, on 4等 and 5等, split
// by separators that nobody quoted.
//   第１８０１回ナンバーくじ,令和５年６月１２日
//   本数字,０３,１１,１９,２５,３３,４１,ボーナス数字,０７
//   1等,該当なし,該当なし
//   2等,4口,"12,345,600円"
//   3等,180口,"456,700円"
//   4等,9,876口,6,800円
//   5等,150,321口,1,000円
//   キャリーオーバー,"345,678,900円"
const std::string kPerDrawFullWidth =
    "\x91\xE6\x82P\x82W\x82O\x82P\x89\xF1\x83\x8D\x83g\x82U,\x97\xDF\x98"
    "a\x82T\x94N\x82U\x8C\x8E\x82P\x82Q\x93\xFA\n"
    "\x96{\x90\x94\x8E\x9A,\x82O\x82R,\x82P\x82P,\x82P\x82X,\x82Q\x82T,\x82R\x82R,\x82S\x82P,\x83{\x81["
    "\x83i\x83X"
    "\x90\x94\x8E\x9A,\x82O\x82V\n"
    "1\x93\x99,\x8AY\x93\x96\x82\xC8\x82\xB5,\x8AY\x93\x96\x82\xC8\x82\xB5\n"
    "2\x93\x99,4\x8C\xFB,\"12,345,600\x89~\"\n"
    "3\x93\x99,180\x8C\xFB,\"456,700\x89~\"\n"
    "4\x93\x99,9,876\x8C\xFB,6,800\x89~\n"
    "5\x93\x99,150,321\x8C\xFB,1,000\x89~\n"
    "\x83L\x83\x83\x83\x8A\x81[\x83I\x81[\x83o\x81[,\"345,678,900\x89~\"\n";

// The numbers come out as integers, but the date keeps its full-width digits as written. The 4等
// line falls into the fields 4等, 9, 876口, 6 and 800円, and must still yield 6,800 and not 800.
const DrawResult kPerDrawFullWidthResult =
    draw(1801, u"令和５年６月１２日", {3, 11, 19, 25, 33, 41}, 7,
         {kNoWinner, yen(12'345'600), yen(456'700), yen(6'800), yen(1'000)});

const char kTableHeader[] = "回,日付,第1数字,第2数字,第3数字,第4数字,第5数字,第6数字,BONUS数字\n";

} // namespace

namespace results {

// GoogleTest finds PrintTo by the argument's namespace, so the overloads must stand in results and
// not in the unnamed namespace. The date goes through toUtf8 because a narrow stream cannot print
// UTF-16 text.
void PrintTo(const DrawResult &d, std::ostream *os)
{
    *os << "第" << d.drawNumber << "回 " << toUtf8(d.dateText) << " [";
    for (const int n : d.mainNumbers)
        *os << n << ' ';
    *os << "] B" << d.bonus << " payouts";
    for (const TierPayout &p : d.payouts)
        *os << ' ' << static_cast<int>(p.kind) << ':' << p.yen;
}

void PrintTo(const ResultsError &e, std::ostream *os)
{
    *os << "code " << static_cast<int>(e.code) << " line " << e.line << " column " << e.column << " field "
        << static_cast<int>(e.field) << " value " << e.value << " (" << describeResultsError(e) << ")";
}

} // namespace results

TEST(TextDecoding, ShiftJisOfTheSystemMatchesKnownBytes)
{
    // The bytes are spelled out so that decoder and encoder are each held to fixed values; a round
    // trip alone would miss a mistake that both share.
    EXPECT_EQ(platform::decodeShiftJis("\x96\x7B\x90\x94\x8E\x9A"), std::u16string(u"本数字"));
    EXPECT_EQ(platform::decodeShiftJis("\x82\x4F\x82\x58 1,\x89\x7E"), std::u16string(u"０９ 1,円"));
    // Empty input is a success with empty text, not a failure: the result must hold a value.
    EXPECT_EQ(platform::decodeShiftJis(""), std::u16string());
    // The second byte of a character may be an ASCII one: ボ is 83 7B, written here as \x83 and a
    // brace. Bytes therefore cannot be searched for ASCII characters before decoding.
    EXPECT_EQ(platform::encodeShiftJis(u"ボーナス数字"), std::string("\x83{\x81[\x83i\x83X\x90\x94\x8E\x9A"));
    // A lead byte cut off at the end, or followed by no trail byte.
    EXPECT_EQ(platform::decodeShiftJis("\x96\x7B\x90"), std::nullopt);
    EXPECT_EQ(platform::decodeShiftJis("\x96 abc"), std::nullopt);
    // No Shift_JIS form: an emoji, a hangul syllable.
    EXPECT_EQ(platform::encodeShiftJis(u"\U0001F600"), std::nullopt);
    EXPECT_EQ(platform::encodeShiftJis(u"한"), std::nullopt);
}

TEST(TextDecoding, TellsUtf8FromShiftJis)
{
    struct Case {
        const char *name;
        std::string bytes;
        // Empty where the bytes must be refused; the row's text is then not compared.
        std::optional<TextEncoding> encoding;
        std::u16string text;
    };
    // ASCII fits both encodings and must be reported as UTF-8. The mark is left out of the decoded
    // text, and it also binds: after it, bytes that are no UTF-8 are refused, although 96 7B 90 94
    // 8E 9A alone would read as 本数字 in Shift_JIS.
    const std::vector<Case> cases = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF本数字", TextEncoding::Utf8WithBom, u"本数字"},
        {"UTF-8", "本数字,０７", TextEncoding::Utf8, u"本数字,０７"},
        {"UTF-8, four bytes", "\xF0\x9F\x98\x80", TextEncoding::Utf8, u"\U0001F600"},
        {"ASCII", "1,2", TextEncoding::Utf8, u"1,2"},
        {"Shift_JIS", "\x96\x7B\x90\x94\x8E\x9A", TextEncoding::ShiftJis, u"本数字"},
        {"Shift_JIS, half-width katakana", "\xCA\xDE\xB0", TextEncoding::ShiftJis, u"ﾊﾞｰ"},
        {"the mark, then no UTF-8", "\xEF\xBB\xBF\x96\x7B\x90\x94\x8E\x9A", std::nullopt, u""},
        {"overlong UTF-8 and no Shift_JIS", "\xC0\xAF\x81", std::nullopt, u""},
        {"a cut Shift_JIS character", "abc\x81", std::nullopt, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DecodedText> decoded = decodeResultsText(c.bytes);
        // Once this holds, a decoded text means the row has an encoding, so *c.encoding below may
        // be dereferenced; rows that expect a refusal end at the continue.
        ASSERT_EQ(decoded.has_value(), c.encoding.has_value());
        if (!decoded)
            continue;
        EXPECT_EQ(decoded->encoding, *c.encoding);
        EXPECT_EQ(decoded->text, c.text);
    }
}

// What is not well-formed UTF-8 is left to the Shift_JIS decoder, which
// may or may not take it (code page 932 takes more bytes than ICU does).
TEST(TextDecoding, Utf8MustBeWellFormed)
{
    // One character of each length from one byte to four, the last being the highest code point
    // there is.
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE6\x9C\xAC\xF4\x8F\xBF\xBF"), std::u16string(u"aé本\U0010FFFF"));
    for (const std::string_view bytes : {
             "\xC0\xAF",         // '/' in two bytes
             "\xE0\x80\xAF",     // and in three
             "\xED\xA0\x80",     // a surrogate
             "\xF4\x90\x80\x80", // beyond U+10FFFF
             "\xE6\x9C",         // cut
             "\xE6\x9C\x41",     // no continuation
             "\x80",             // a continuation alone
             "\xFF",
         })
        EXPECT_EQ(decodeUtf8(bytes), std::nullopt) << testing::PrintToString(std::string(bytes));
}

TEST(ResultsReader, ReadsEveryKindOfFile)
{
    struct Case {
        const char *name;
        std::string bytes;
        TextEncoding encoding;
        ResultsKind kind;
        std::vector<DrawResult> draws;
    };
    // Draws are expected newest first, whatever the order of the rows: the table listing 第1回
    // before 第2回 gives draw 2, then draw 1. Count columns such as 1等口数 must not be taken for
    // payouts. With a single 本数字 heading in column 4 and no blanks after it, the numbers fill
    // columns 4 to 9, so the bonus headed in column 5 is read from column 10 and the payout headed
    // in column 6 from column 11.
    const std::vector<Case> cases = {
        {"per-draw file, Shift_JIS, full-width digits",
         kPerDrawFullWidth,
         TextEncoding::ShiftJis,
         ResultsKind::PerDraw,
         {kPerDrawFullWidthResult}},
        {"per-draw file, Shift_JIS, half-width digits, the bonus on a line of its own, CRLF",
         shiftJis("第1802回ナンバーくじ 令和元年5月9日抽せん\r\n"
                  "本数字,02,08,10,13,27,30\r\n"
                  "ボーナス数字,39\r\n"
                  "1等,1口,\"200,000,000円\"\r\n"
                  "2等,0口,該当なし\r\n"),
         TextEncoding::ShiftJis,
         ResultsKind::PerDraw,
         {draw(1802, u"令和元年5月9日", {2, 8, 10, 13, 27, 30}, 39, {yen(200'000'000), kNoWinner})}},
        {"table, UTF-8, 第1数字 and BONUS数字, a title line, oldest first",
         "ナンバーくじ 当せん番号一覧\n"
         "回別,抽せん日,第1数字,第2数字,第3数字,第4数字,第5数字,第6数字,BONUS数字,1等口数,1等賞金,2等口数,"
         "2等賞金,3等賞金,4等賞金,5等賞金\n"
         "第1回,2000/10/5,2,8,10,13,27,30,39,0,該当なし,1,\"15,800,000\",200000,8000,1000\n"
         "\n"
         "第2回,2000/10/12,1,9,16,20,21,43,5,2,\"105,500,600円\",-,,\"\",7000,1000\n",
         TextEncoding::Utf8,
         ResultsKind::Table,
         {draw(2, u"2000/10/12", {1, 9, 16, 20, 21, 43}, 5,
               {yen(105'500'600), kNotGiven, kNotGiven, yen(7'000), yen(1'000)}),
          draw(1, u"2000/10/5", {2, 8, 10, 13, 27, 30}, 39,
               {kNoWinner, yen(15'800'000), yen(200'000), yen(8'000), yen(1'000)})}},
        {"table, UTF-8 with its mark, 数字1 and 数字B, full-width digits, CR line ends",
         "\xEF\xBB\xBF開催回,日付,数字1,数字2,数字3,数字4,数字5,数字6,数字B\r"
         "１２,２０００年１２月２８日,０１,０５,１５,３１,３６,３８,１３\r"
         "13,2001年1月4日, 4 ,\"11\",20,26,35,37,16\r",
         TextEncoding::Utf8WithBom,
         ResultsKind::Table,
         {draw(13, u"2001年1月4日", {4, 11, 20, 26, 35, 37}, 16),
          draw(12, u"２０００年１２月２８日", {1, 5, 15, 31, 36, 38}, 13)}},
        {"table, Shift_JIS, 本数字 over each of six columns",
         shiftJis("回号,抽選日,本数字,本数字,本数字,本数字,本数字,本数字,ボーナス数字,1等当せん金\n"
                  "1803,令和5年6月19日(月),04,09,22,23,35,43,01,\"100,000,000円\"\n"),
         TextEncoding::ShiftJis,
         ResultsKind::Table,
         {draw(1803, u"令和5年6月19日(月)", {4, 9, 22, 23, 35, 43}, 1, {yen(100'000'000)})}},
        {"table, one 本数字 heading and five blank ones after it",
         "回,抽せん日,本数字,,,,,,ボーナス数字,3等賞金\n"
         "100,2002/08/29,6,12,18,24,30,36,42,543200\n",
         TextEncoding::Utf8,
         ResultsKind::Table,
         {draw(100, u"2002/08/29", {6, 12, 18, 24, 30, 36}, 42, {kNotGiven, kNotGiven, yen(543'200)})}},
        {"table, one 本数字 heading over six columns, the rest five places early",
         "回,抽せん日,曜日,本数字,ボーナス数字,1等賞金\n"
         "101,2002/09/05,木,7,14,21,28,35,42,1,該当なし\n",
         TextEncoding::Utf8,
         ResultsKind::Table,
         {draw(101, u"2002/09/05", {7, 14, 21, 28, 35, 42}, 1, {kNoWinner})}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Decoding is checked by itself first, so a wrongly told encoding shows up apart from a
        // parsing fault.
        const std::optional<DecodedText> decoded = decodeResultsText(c.bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->encoding, c.encoding);
        const ResultsReading reading = readResultsBytes(c.bytes);
        // The message is built only when the check fails, which is when there is an error to
        // dereference.
        ASSERT_TRUE(reading.ok()) << describeResultsError(*reading.error);
        EXPECT_EQ(reading.kind, c.kind);
        EXPECT_EQ(reading.draws, c.draws);
    }
}

TEST(ResultsReader, RefusesBadFilesSayingWhereAndWhy)
{
    using C = ResultsErrorCode;
    using F = ResultsField;
    const std::string draw1801 = "第1801回ナンバーくじ,令和5年6月12日\n";
    const std::string header = kTableHeader;
    struct Case {
        const char *name;
        std::string bytes;
        // In the order code, line, column, field, value; what a case leaves out is zero or None.
        // Lines and columns count from 1, and 0 means that no single line or column is to blame.
        ResultsError error;
    };
    // Columns count cells, not characters: in 本数字,03,11,44 the 44 is cell 4 and the third main
    // number. A repeated number is reported at its second place, so 11 in cells 3 and 5 gives
    // column 5. A missing cell is reported where it should have stood, as column 9 of a row with
    // eight cells. WrongNumberCount carries the count found. A missing column points at a table's
    // header line, but at no line in a per-draw file. Rows of blank cells are skipped, so a header
    // followed by them means NoDraws, not MissingValue.
    const std::vector<Case> cases = {
        {"empty", "", {C::NotResultsFile}},
        {"another table", "名前,住所\n山田,大阪\n", {C::NotResultsFile}},
        {"undecodable", "第1回\n\x81", {C::UnknownEncoding}},
        {"per-draw, no draw",
         "令和5年6月12日\n本数字,03,11,19,25,33,41,ボーナス数字,07\n",
         {C::MissingColumn, 0, 0, F::DrawNumber}},
        {"per-draw, no date",
         "第1801回\n本数字,03,11,19,25,33,41,ボーナス数字,07\n",
         {C::MissingColumn, 0, 0, F::Date}},
        {"per-draw, no bonus",
         draw1801 + "本数字,03,11,19,25,33,41\n1等,該当なし\n",
         {C::MissingColumn, 0, 0, F::Bonus}},
        {"per-draw, a bonus label alone",
         draw1801 + "本数字,03,11,19,25,33,41,ボーナス数字,\n",
         {C::MissingValue, 2, 9, F::Bonus}},
        {"per-draw, five numbers",
         draw1801 + "本数字,03,11,19,25,33,ボーナス数字,07\n",
         {C::WrongNumberCount, 2, 0, F::None, 5}},
        {"per-draw, seven numbers",
         draw1801 + "本数字,03,11,19,25,33,41,42,ボーナス数字,07\n",
         {C::WrongNumberCount, 2, 0, F::None, 7}},
        {"per-draw, 44",
         draw1801 + "本数字,03,11,44,25,33,41,ボーナス数字,07\n",
         {C::NumberOutOfRange, 2, 4, F::Main3, 44}},
        {"per-draw, 0",
         draw1801 + "本数字,03,11,19,25,33,41,ボーナス数字,0\n",
         {C::NumberOutOfRange, 2, 9, F::Bonus, 0}},
        {"per-draw, a letter",
         draw1801 + "本数字,03,1a,19,25,33,41,ボーナス数字,07\n",
         {C::NotANumber, 2, 3, F::Main2}},
        {"per-draw, a number twice",
         draw1801 + "本数字,03,11,19,11,33,41,ボーナス数字,07\n",
         {C::RepeatedNumber, 2, 5, F::Main4, 11}},
        {"per-draw, the bonus among them",
         draw1801 + "本数字,03,11,19,25,33,41,ボーナス数字,19\n",
         {C::BonusAmongMain, 2, 9, F::Bonus, 19}},
        {"per-draw, the bonus on its line among them",
         draw1801 + "本数字,03,11,19,25,33,41\nボーナス数字,(41)\n",
         {C::BonusAmongMain, 3, 2, F::Bonus, 41}},
        {"per-draw, draw 0",
         "第0回,令和5年6月12日\n本数字,03,11,19,25,33,41,ボーナス数字,07\n",
         {C::BadDrawNumber, 1, 1, F::DrawNumber}},
        {"per-draw, a payout unreadable",
         draw1801 + "本数字,03,11,19,25,33,41,ボーナス数字,07\n2等,4口,12a円\n",
         {C::BadPayout, 3, 3, F::Tier2}},
        {"table, no bonus column",
         "回,日付,数字1,数字2,数字3,数字4,数字5,数字6\n1,2000/10/5,2,8,10,13,27,30\n",
         {C::MissingColumn, 1, 0, F::Bonus}},
        {"table, no 第6数字",
         "回,日付,第1数字,第2数字,第3数字,第4数字,第5数字,BONUS数字\n1,2000/10/5,2,8,10,13,27,30\n",
         {C::MissingColumn, 1, 0, F::Main6}},
        {"table, no date",
         "回,本数字,ボーナス数字\n1,2,8,10,13,27,30,39\n",
         {C::MissingColumn, 1, 0, F::Date}},
        {"table, no draw",
         "日付,本数字,ボーナス数字\n2000/10/5,2,8,10,13,27,30,39\n",
         {C::MissingColumn, 1, 0, F::DrawNumber}},
        {"table, a short row",
         header + "1,2000/10/5,2,8,10,13,27,30,39\n2,2000/10/12,1,9,16,20,21,43\n",
         {C::MissingValue, 3, 9, F::Bonus}},
        {"table, an empty cell",
         header + "1,2000/10/5,2,,10,13,27,30,39\n",
         {C::MissingValue, 2, 4, F::Main2}},
        {"table, a draw unreadable",
         header + "x12,2000/10/5,2,8,10,13,27,30,39\n",
         {C::BadDrawNumber, 2, 1, F::DrawNumber}},
        {"table, 44", header + "1,2000/10/5,2,8,10,13,27,44,39\n", {C::NumberOutOfRange, 2, 8, F::Main6, 44}},
        {"table, a number twice",
         header + "1,2000/10/5,2,8,10,13,2,30,39\n",
         {C::RepeatedNumber, 2, 7, F::Main5, 2}},
        {"table, the bonus among them",
         header + "1,2000/10/5,2,8,10,13,27,30,8\n",
         {C::BonusAmongMain, 2, 9, F::Bonus, 8}},
        {"table, a draw twice",
         header + "1,2000/10/5,2,8,10,13,27,30,39\n2,2000/10/12,1,9,16,20,21,43,5\n1,2000/10/"
                  "5,2,8,10,13,27,30,39\n",
         {C::RepeatedDraw, 4, 0, F::DrawNumber, 1}},
        {"table, a payout unreadable",
         "回,日付,本数字,ボーナス数字,5等賞金\n1,2000/10/5,2,8,10,13,27,30,39,千円\n",
         {C::BadPayout, 2, 10, F::Tier5}},
        {"table, a header alone", header + "\n,,\n", {C::NoDraws}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ResultsReading reading = readResultsBytes(c.bytes);
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(*reading.error, c.error);
        // A refused file yields no draws at all, even when rows before the bad one were good, as
        // in the short-row case.
        EXPECT_TRUE(reading.draws.empty());
    }
}

// Digit runs too long for any integer stay out of range; they never wrap
// round into one.
TEST(ResultsReader, LongDigitRunsAreOutOfRange)
{
    // 2^64 + 43.
    const std::string huge = "18446744073709551659";
    // Reduced to 64 bits this number would be 43, the highest valid main number, and the row would
    // pass.
    const ResultsReading ball =
        readResultsBytes(std::string(kTableHeader) + "1,2000/10/5," + huge + ",8,10,13,27,30,39\n");
    ASSERT_FALSE(ball.ok());
    EXPECT_EQ(ball.error->code, ResultsErrorCode::NumberOutOfRange);
    EXPECT_EQ(ball.error->field, ResultsField::Main1);
    // The reported value must not be the wrapped one either, or the message would blame a number
    // that is in range.
    EXPECT_GT(ball.error->value, 43);

    // A draw number has no upper limit of 43 to catch it, yet wrapping would again give a
    // plausible 43.
    const ResultsReading drawNumber =
        readResultsBytes(std::string(kTableHeader) + huge + ",2000/10/5,2,8,10,13,27,30,39\n");
    ASSERT_FALSE(drawNumber.ok());
    EXPECT_EQ(drawNumber.error->code, ResultsErrorCode::BadDrawNumber);

    // Two runs joined make forty digits, far beyond what the 64-bit amount can hold.
    const ResultsReading payout = readResultsBytes(
        "回,日付,本数字,ボーナス数字,1等賞金\n1,2000/10/5,2,8,10,13,27,30,39," + huge + huge + "円\n");
    ASSERT_FALSE(payout.ok());
    EXPECT_EQ(payout.error->code, ResultsErrorCode::BadPayout);
}

TEST(ResultsErrors, EachCodeHasWordsOfItsOwnAndTheDetailsFollow)
{
    // The set keeps views, not copies, so resultsErrorText must return text that outlives the
    // call. A second code with the same words makes insert report false.
    std::set<std::string_view> texts;
    for (const ResultsErrorCode code : kAllResultsErrorCodes) {
        const std::string_view text = resultsErrorText(code);
        EXPECT_FALSE(text.empty()) << static_cast<int>(code);
        EXPECT_TRUE(texts.insert(text).second) << text;
    }
    // Place first, then the words, then field and value in brackets. Parts that are zero or None
    // are left out, so the last case is the bare text; a draw number is written as 第12回, and a
    // file size in bytes.
    EXPECT_EQ(describeResultsError({ResultsErrorCode::NumberOutOfRange, 3, 5, ResultsField::Main4, 44}),
              "3行目 5列目: 数字が1〜43の範囲にありません（第4数字: 44）");
    EXPECT_EQ(describeResultsError({ResultsErrorCode::MissingColumn, 1, 0, ResultsField::Bonus}),
              "1行目: 必要な項目がありません（ボーナス数字）");
    EXPECT_EQ(describeResultsError({ResultsErrorCode::RepeatedDraw, 9, 0, ResultsField::DrawNumber, 12}),
              "9行目: 同じ回が二度あります（回号: 第12回）");
    EXPECT_EQ(describeResultsError({ResultsErrorCode::FileTooLarge, 0, 0, ResultsField::None, 5000000}),
              "ファイルが大きすぎます（4MBまで）（5000000バイト）");
    EXPECT_EQ(describeResultsError({ResultsErrorCode::UnknownEncoding}),
              "文字コードが分かりません（Shift_JISかUTF-8にしてください）");
}

// Any line may end in CR, LF or CRLF, and a file may end without one: the
// reading is the same.
TEST(ResultsReader, LineEndsDoNotChangeTheReading)
{
    // The text has no final line end on purpose, and its last line holds payouts split by unquoted
    // separators, so the end of the text must close both the field and the line.
    const std::u16string text =
        utf16("第1801回ナンバーくじ,令和5年6月12日\n本数字,03,11,19,25,33,41,ボーナス数字,07\n"
              "2等,4口,\"12,345,600円\"\n5等,150,321口,1,000円");
    const ResultsReading lf = parseResultsText(text);
    ASSERT_TRUE(lf.ok());
    for (const std::u16string_view end : {u"\r", u"\r\n"}) {
        std::u16string changed;
        for (const char16_t c : text)
            changed += c == u'\n' ? std::u16string(end) : std::u16string(1, c);
        // A closing line end is added here, so the comparison covers both the kind of line end and
        // whether the last line has one.
        const ResultsReading reading = parseResultsText(changed + std::u16string(end));
        ASSERT_TRUE(reading.ok());
        EXPECT_EQ(reading.draws, lf.draws);
    }
}

// Gives each test an empty folder named after it, so that tests run side by side in separate
// processes do not disturb one another, and removes it afterwards.
class ResultsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("zawamori-results-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left. Without this, create_directories would
        // return false for a folder already there and the assertion would fail.
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(std::filesystem::create_directories(dir));
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Binary mode keeps line ends as given on Windows too. The stream closes on return, so the
    // file is complete before the reader opens it.
    std::filesystem::path write(const char *name, const std::string &bytes)
    {
        const std::filesystem::path path = dir / name;
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path dir;
};

TEST_F(ResultsFile, ReadsAFileAndRefusesWhatIsNone)
{
    const ResultsReading read = readResultsFile(write("1801.csv", kPerDrawFullWidth));
    ASSERT_TRUE(read.ok()) << describeResultsError(*read.error);
    EXPECT_EQ(read.draws, std::vector<DrawResult>{kPerDrawFullWidthResult});

    const ResultsReading missing = readResultsFile(dir / "none.csv");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error->code, ResultsErrorCode::CannotOpen);

    // A folder with a file's name: the kind of entry decides, not the extension.
    std::filesystem::create_directory(dir / "folder.csv");
    const ResultsReading folder = readResultsFile(dir / "folder.csv");
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error->code, ResultsErrorCode::NotRegularFile);
}

// A file of exactly the limit is read; one byte more is refused by its size.
TEST_F(ResultsFile, ReadsUpToFourMebibytes)
{
    std::string bytes = std::string(kTableHeader) + "1,2000/10/5,2,8,10,13,27,30,39\n";
    // The padding is blank lines, which add no rows, so the one draw is still the whole reading at
    // the full size.
    bytes.resize(kMaxResultsFileBytes, '\n');
    const ResultsReading full = readResultsFile(write("full.csv", bytes));
    ASSERT_TRUE(full.ok()) << describeResultsError(*full.error);
    EXPECT_EQ(full.draws.size(), 1u);

    // The same content one byte longer, so only the size can be the cause; the error's value must
    // give that size.
    bytes += '\n';
    const ResultsReading over = readResultsFile(write("over.csv", bytes));
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(*over.error, (ResultsError{ResultsErrorCode::FileTooLarge, 0, 0, ResultsField::None,
                                         static_cast<std::int64_t>(kMaxResultsFileBytes) + 1}));
}

#ifndef _WIN32

// A FIFO that nobody writes to, a device that never ends, a socket and links
// to them are refused at once, without waiting.
TEST_F(ResultsFile, RefusesFifosDevicesAndSockets)
{
    // Opening a FIFO for reading normally waits for a writer, so a reader that opened first and
    // checked later would hang here.
    ASSERT_EQ(mkfifo((dir / "fifo.csv").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "fifo.csv", dir / "link-to-fifo.csv");
    std::filesystem::create_symlink("/dev/zero", dir / "zero.csv");
    // This link leads back to the folder that holds it. TearDown can still delete the tree, since
    // remove_all removes links without following them.
    std::filesystem::create_directory_symlink(dir, dir / "link-to-folder.csv");
    // Closes the descriptor on every way out, including an assertion that returns early.
    struct Socket {
        ~Socket() { close(fd); }
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    } unixSocket;
    ASSERT_GE(unixSocket.fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "socket.csv").string();
    // sun_path is a small fixed array, so a long temporary folder must stop the test before the
    // copy. The strict comparison leaves at least one byte of the zeroed address as the
    // terminator.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's entry in the folder; no listener is needed for the
    // reader to meet it.
    ASSERT_EQ(bind(unixSocket.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);

    for (const char *name :
         {"fifo.csv", "link-to-fifo.csv", "zero.csv", "link-to-folder.csv", "socket.csv"}) {
        SCOPED_TRACE(name);
        const ResultsReading reading = readResultsFile(dir / name);
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(reading.error->code, ResultsErrorCode::NotRegularFile);
    }
}

#else

TEST_F(ResultsFile, RefusesDevices)
{
    const ResultsReading reading = readResultsFile("NUL");
    ASSERT_FALSE(reading.ok());
    EXPECT_EQ(reading.error->code, ResultsErrorCode::NotRegularFile);
}

#endif

// The fuzzer's seeds: good-* files read, bad-* files are refused.
TEST(ResultsReader, CorpusSeedsReadAsTheirNamesSay)
{
    const std::filesystem::path corpus = std::filesystem::path(ZAWAMORI_TEST_DATA) / "results-corpus";
    // Counts the files, since a loop over an empty folder would otherwise pass without checking
    // anything.
    int seen = 0;
    for (const auto &entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const ResultsReading reading = readResultsFile(entry.path());
        // Holds both ways: a good- file must read, and a file with any other name must be refused,
        // so a seed named without the prefix counts as bad.
        EXPECT_EQ(reading.ok(), name.starts_with("good-"));
        ++seen;
    }
    EXPECT_GT(seen, 0);
}
