/*
 * Reads lottery results from decoded text in two layouts: a table with a header row and a draw per
 * line, or a labelled file about a single draw. parse() scans for a header first and hands the
 * rest of the lines to the table reader; failing that, it starts again from the top with the
 * per-draw reader if some line held 本数字. Both readers work on cells that keep the text as written
 * beside a folded copy used for matching. Any fault is thrown as a ParseError from wherever it is
 * found, and parseResultsText() turns it into an error value, so one bad row rejects the whole
 * text.
 */
#include "results/ResultsParser.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace results {

namespace {

// Beyond any draw number, ball or payout: longer digit runs stop growing here.
constexpr std::int64_t kDigitCap = std::int64_t{1} << 52;
// Keeps an accepted draw number well inside int, which checkedDrawNumber() relies on for its cast.
constexpr std::int64_t kHighestDrawNumber = 999'999;

// Thrown inside the parser only; parseResultsText() returns it.
struct ParseError {
    ResultsError error;
};

// Does not return, so callers can use a checked value straight after the test that calls it. Lines
// and columns are 1-based, and 0 means there is none to name.
[[noreturn]] void fail(ResultsErrorCode code, int line, int column = 0,
                       ResultsField field = ResultsField::None, std::int64_t value = 0)
{
    // The values are matched to the members of ResultsError by position, so their order here must
    // follow the declaration.
    throw ParseError{{code, line, column, field, value}};
}

// Line breaks are not among the blanks; Lines has already cut the text at them.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Full-width ASCII (digits, letters, brackets) as half-width, the
// ideographic space as a space, Latin letters upper-case. One unit for one,
// so that a place in the folded text is the same place in the text as
// written.
char16_t fold(char16_t c)
{
    // The two ranges lie 0xFEE0 apart: U+FF11, a full-width 1, becomes U+0031.
    if (c >= u'\uFF01' && c <= u'\uFF5E')
        c = static_cast<char16_t>(c - 0xFEE0);
    else if (c == u'\u3000')
        c = u' ';
    // Runs after the width step, so a full-width small letter ends up as a half-width capital too.
    if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - u'a' + u'A');
    return c;
}

std::u16string_view trimmed(std::u16string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Matching uses the folded text, while text handed on to the user comes from the written one. Both
// have the same length, so an offset found in one is valid in the other.
struct Cell {
    std::u16string written; // trimmed, unquoted
    std::u16string folded;  // the same, folded

    bool blank() const { return written.empty(); }
    bool has(std::u16string_view word) const { return folded.find(word) != std::u16string::npos; }
};

// The line number is 1-based and travels with the cells so that errors can name it.
struct Row {
    int line = 0;
    std::vector<Cell> cells;

    bool blank() const
    {
        // True for a row without cells as well; a line of bare commas also counts as blank.
        return std::all_of(cells.begin(), cells.end(), [](const Cell &c) { return c.blank(); });
    }
};

// Trims before folding, so both strings start at the same character. Assigning into the existing
// strings lets them keep their storage.
void setCell(Cell &cell, std::u16string_view raw)
{
    const std::u16string_view text = trimmed(raw);
    cell.written.assign(text);
    cell.folded.resize(text.size());
    std::transform(text.begin(), text.end(), cell.folded.begin(), fold);
}

// One line's comma-separated cells into `cells`, whose strings are reused
// from line to line; a cell in double quotes may hold commas (a payout with
// separators), and "" in it is a quote.
void splitCells(std::u16string_view line, std::vector<Cell> &cells, std::u16string &unquoted)
{
    std::size_t count = 0;
    std::size_t i = 0;
    for (;;) {
        // Grows the vector only when this line has more cells than it holds; otherwise an earlier
        // line's cell is overwritten. The reference is taken after any growth, which could move
        // the cells.
        if (count == cells.size())
            cells.emplace_back();
        Cell &cell = cells[count++];
        // Blanks before an opening quote are skipped, or the quote would not be recognised.
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i < line.size() && line[i] == u'"') {
            unquoted.clear();
            ++i;
            // Without a closing quote the cell runs to the end of the line. For "1,234",5 the loop
            // collects 1,234 and stops at the second quote, leaving 5 for the next cell.
            while (i < line.size()) {
                if (line[i] == u'"') {
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        unquoted.push_back(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                unquoted.push_back(line[i++]);
            }
            // Whatever follows the closing quote, up to the comma, is dropped.
            while (i < line.size() && line[i] != u',')
                ++i;
            setCell(cell, unquoted);
        } else {
            // The last cell has no comma after it: find() then gives npos, which min() turns into
            // the line's end.
            const std::size_t end = std::min(line.find(u',', i), line.size());
            setCell(cell, line.substr(i, end - i));
            i = end;
        }
        // The test comes after storing a cell, so an empty line yields one blank cell, and "a,"
        // yields two, the second blank.
        if (i >= line.size())
            break;
        ++i; // the comma
    }
    // Drops cells left over from a longer line before this one.
    cells.resize(count);
}

// The text's lines one at a time, so that only one is kept split into cells
// however long the file.
class Lines {
public:
    // Holds a view, not a copy: the text must outlive this object.
    explicit Lines(std::u16string_view text) : text_(text) {}

    // Fills the caller's row and returns true, or returns false once the last line has been given.
    // Empty text still gives one blank row, as does the end of a text that closes with a line
    // break.
    bool next(Row &row)
    {
        if (done_)
            return false;
        // Quotes play no part here: a line break ends the row even between them.
        std::size_t end = start_;
        while (end < text_.size() && text_[end] != u'\n' && text_[end] != u'\r')
            ++end;
        row.line = line_;
        splitCells(text_.substr(start_, end - start_), row.cells, unquoted_);
        if (end >= text_.size()) {
            done_ = true;
        } else {
            // CR, LF and CR LF each count as one break. Stepping over just the CR of a pair would
            // add a blank row and put later line numbers out.
            start_ = end + (text_[end] == u'\r' && end + 1 < text_.size() && text_[end + 1] == u'\n' ? 2 : 1);
            ++line_;
        }
        return true;
    }

private:
    std::u16string_view text_;
    std::size_t start_ = 0;
    int line_ = 1;
    bool done_ = false;
    std::u16string unquoted_;
};

// The value of a run of digits, capped; empty when `s` is not all digits.
std::optional<std::int64_t> digitsValue(std::u16string_view s)
{
    if (s.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char16_t c : s) {
        if (!isDigit(c))
            return std::nullopt;
        // Capping at each digit keeps the product far below the 64-bit limit, however long the
        // run. A result equal to the cap may stand for a larger number, so callers must reject it
        // or hold it to a lower limit.
        value = std::min(kDigitCap, value * 10 + (c - u'0'));
    }
    return value;
}

// A cell's text without brackets around it: "(07)", "【07】".
std::u16string_view unbracketed(std::u16string_view s)
{
    // Full-width round, square and angle brackets are already half-width after folding, so just
    // the two Japanese pairs are listed besides. One pair is removed, not nested ones.
    static constexpr std::u16string_view kPairs[] = {u"()", u"[]", u"\u3010\u3011", u"<>", u"\u300C\u300D"};
    for (const std::u16string_view pair : kPairs)
        if (s.size() >= 2 && s.front() == pair[0] && s.back() == pair[1])
            return trimmed(s.substr(1, s.size() - 2));
    return s;
}

// Digits alone, or several numbers parted by blanks, bracketed or not.
bool isNumberCell(const Cell &cell)
{
    // A blank cell has no digit and so is no number cell; isHeader() depends on that to accept
    // headings with empty cells between them.
    const std::u16string_view s = unbracketed(cell.folded);
    return std::any_of(s.begin(), s.end(), isDigit) &&
           std::all_of(s.begin(), s.end(), [](char16_t c) { return isDigit(c) || isBlank(c); });
}

// Digits alone, no blanks: a digit group of a payout.
bool isDigitGroup(const Cell &cell)
{
    return digitsValue(cell.folded).has_value();
}

// Expects folded text, and works for a whole cell or one number out of several. "(07)" loses its
// brackets and gives 7; "44" is out of range and is reported with its value; "7a" is not a number.
int parseBall(std::u16string_view folded, int line, int column, ResultsField field)
{
    const std::u16string_view s = unbracketed(folded);
    if (s.empty())
        fail(ResultsErrorCode::MissingValue, line, column, field);
    const std::optional<std::int64_t> value = digitsValue(s);
    if (!value)
        fail(ResultsErrorCode::NotANumber, line, column, field);
    // The capped value is far above the highest ball, so an overlong digit run fails here, before
    // the cast to int.
    if (*value < kLowestNumber || *value > kHighestNumber)
        fail(ResultsErrorCode::NumberOutOfRange, line, column, field, *value);
    return static_cast<int>(*value);
}

// Where "第N回" stands in `s`, N.
std::optional<std::int64_t> drawLabelIn(std::u16string_view s)
{
    // Tries each 第 in turn, since one may belong to other words: in "第一 第12回" the first has no
    // digits after it, and the second gives 12.
    for (std::size_t at = s.find(u'第'); at != std::u16string_view::npos; at = s.find(u'第', at + 1)) {
        std::size_t end = at + 1;
        while (end < s.size() && isDigit(s[end]))
            ++end;
        if (end > at + 1 && end < s.size() && s[end] == u'回')
            return digitsValue(s.substr(at + 1, end - at - 1));
    }
    return std::nullopt;
}

// "1234", or "第1234回" with or without more words; nullopt when neither.
std::optional<std::int64_t> drawNumberIn(std::u16string_view s)
{
    // Digits alone are tried first; a cell such as "第1234回" fails that test and goes on to the
    // label search.
    if (const std::optional<std::int64_t> n = digitsValue(s))
        return n;
    return drawLabelIn(s);
}

// Takes the optional as it comes from the search, so text without a number and a number outside
// the range end in the same error.
int checkedDrawNumber(std::optional<std::int64_t> value, int line, int column)
{
    if (!value || *value < 1 || *value > kHighestDrawNumber)
        fail(ResultsErrorCode::BadDrawNumber, line, column, ResultsField::DrawNumber);
    return static_cast<int>(*value);
}

// Compares the whole text, so a dash within a longer cell does not count. The full-width hyphen
// and asterisk arrive here already folded.
bool isDash(std::u16string_view s)
{
    static constexpr std::u16string_view kDashes[] = {u"-", u"\u2212", u"\u2015", u"\u2014", u"\u30FC", u"*"};
    return std::find(std::begin(kDashes), std::end(kDashes), s) != std::end(kDashes);
}

// Tells three cases apart: an empty cell or a dash gives NotGiven, 該当なし or zero gives NoWinner,
// and a positive amount gives Yen. Anything else is an error.
TierPayout parsePayout(std::u16string_view folded, int line, int column, int tier)
{
    if (folded.empty() || isDash(folded))
        return {};
    if (folded.find(u"該当なし") != std::u16string_view::npos)
        return {PayoutKind::NoWinner, 0};
    std::u16string digits;
    std::u16string_view s = folded;
    // U+FFE5 lies outside the range fold() converts, so both yen signs are tested, along with the
    // backslash.
    if (!s.empty() && (s.front() == u'\u00A5' || s.front() == u'\uFFE5' || s.front() == u'\\'))
        s.remove_prefix(1);
    if (!s.empty() && s.back() == u'円')
        s.remove_suffix(1);
    // Separators are dropped wherever they stand: "¥1,234円" leaves 1234. Other characters stay in
    // and make digitsValue() fail, as does a lone 円, which leaves nothing.
    for (const char16_t c : trimmed(s))
        if (c != u',' && c != u'\u3001')
            digits.push_back(c);
    // A payout at the cap is refused because its true amount is no longer known.
    const std::optional<std::int64_t> yen = digitsValue(digits);
    if (!yen || *yen >= kDigitCap)
        fail(ResultsErrorCode::BadPayout, line, column, tierField(tier));
    // Keeps the rule of TierPayout that the Yen kind goes with an amount above zero.
    if (*yen == 0)
        return {PayoutKind::NoWinner, 0};
    return {PayoutKind::Yen, *yen};
}

// The later of two equal main numbers is the one at fault.
void checkMainNumbersDistinct(const DrawResult &draw, int line, const std::array<int, kMainNumbers> &columns)
{
    // With 5, 12, 5 the clash shows at i = 2, j = 0, so the error names the third number and its
    // column.
    for (int i = 0; i < kMainNumbers; ++i)
        for (int j = 0; j < i; ++j)
            if (draw.mainNumbers[i] == draw.mainNumbers[j])
                fail(ResultsErrorCode::RepeatedNumber, line, columns[i], mainNumberField(i + 1),
                     draw.mainNumbers[i]);
}

// Call once the main numbers are filled in; the bonus is compared with all six.
void checkBonusApart(const DrawResult &draw, int line, int column)
{
    if (std::find(draw.mainNumbers.begin(), draw.mainNumbers.end(), draw.bonus) != draw.mainNumbers.end())
        fail(ResultsErrorCode::BonusAmongMain, line, column, ResultsField::Bonus, draw.bonus);
}

// ---- Tables ----------------------------------------------------------------

enum class Role { None, Draw, Date, Main, MainBlock, Bonus, Payout };

// The index counts from 1 and stays 0 for roles that need none, so users subtract 1 to reach an
// array slot.
struct Heading {
    Role role = Role::None;
    int index = 0; // the main number 1..6, or the tier 1..5
};

// The lone digit of `s` (no digit beside it), followed by `after` unless
// that is 0; 0 when there is none or it is outside 1..highest.
int indexIn(std::u16string_view s, int highest, char16_t after = 0)
{
    // The first digit that qualifies settles the result. "第3数字" gives 3; in "12等" both digits have
    // a neighbour, so it gives 0 and not tier 2.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isDigit(s[i]) || (i > 0 && isDigit(s[i - 1])) || (i + 1 < s.size() && isDigit(s[i + 1])))
            continue;
        if (after != 0 && (i + 1 >= s.size() || s[i + 1] != after))
            continue;
        const int n = s[i] - u'0';
        return n >= 1 && n <= highest ? n : 0;
    }
    return 0;
}

// Takes the first rule that fits, so the order matters: a bonus heading such as "ボーナス数字" also
// contains 数字 and must be caught before the main numbers.
Heading classify(const Cell &cell)
{
    if (cell.has(u"ボーナス") || cell.has(u"BONUS") || cell.folded == u"数字B" || cell.folded == u"B数字")
        return {Role::Bonus};
    if (cell.has(u"数字")) {
        // A number makes it one column, as in "第1数字" or "本数字1"; a bare 本数字 may head one column or
        // a block of six, which readHeader() decides.
        if (const int n = indexIn(cell.folded, kMainNumbers))
            return {Role::Main, n};
        if (cell.has(u"本数字"))
            return {Role::MainBlock};
        return {};
    }
    // Tier columns come in pairs, winners and money. "1等口数" is passed over as a count of winners,
    // while "1等金額" is the payout of tier 1.
    if (const int tier = indexIn(cell.folded, kTiers, u'等')) {
        if (cell.has(u"口"))
            return {};
        if (cell.has(u"金") || cell.has(u"円") || cell.has(u"額"))
            return {Role::Payout, tier};
        return {};
    }
    if (cell.has(u"回"))
        return {Role::Draw};
    // A weekday heading, 曜日, also contains 日 and must not take the date's place.
    if (cell.has(u"日") && !cell.has(u"曜"))
        return {Role::Date};
    return {};
}

// Needs a main-number heading and no cell of plain numbers. The second condition keeps a per-draw
// line such as "本数字,07,12" from passing as a header.
bool isHeader(const Row &row)
{
    bool names = false;
    for (const Cell &cell : row.cells) {
        if (isNumberCell(cell))
            return false;
        const Role role = classify(cell).role;
        names = names || role == Role::Main || role == Role::MainBlock;
    }
    return names;
}

// Where each value stands in a table's rows; -1 when the header lacks it.
struct Columns {
    int draw = -1;
    int date = -1;
    std::array<int, kMainNumbers> main{-1, -1, -1, -1, -1, -1};
    int bonus = -1;
    std::array<int, kTiers> payout{-1, -1, -1, -1, -1};
};

// Maps headings to 0-based cell positions in the data rows, which can differ from the positions in
// the header itself when one 本数字 heads six columns.
Columns readHeader(const Row &header)
{
    const std::vector<Cell> &cells = header.cells;
    // Counted ahead of the loop, because the first 本数字 is read differently when there are six of
    // them.
    const auto blocks = std::count_if(cells.begin(), cells.end(),
                                      [](const Cell &c) { return classify(c).role == Role::MainBlock; });
    Columns columns;
    int shift = 0;
    int blocksSeen = 0;
    // The first heading for a value wins; a later one of the same kind is ignored.
    const auto take = [](int &slot, int at) {
        if (slot < 0)
            slot = at;
    };
    for (std::size_t h = 0; h < cells.size(); ++h) {
        const Heading heading = classify(cells[h]);
        // Where the heading's values stand in a data row: its own position plus the places an
        // unpadded block before it has left out.
        const int at = static_cast<int>(h) + shift;
        switch (heading.role) {
        case Role::None:
            break;
        case Role::Draw:
            take(columns.draw, at);
            break;
        case Role::Date:
            take(columns.date, at);
            break;
        case Role::Main:
            take(columns.main[heading.index - 1], at);
            break;
        case Role::Bonus:
            take(columns.bonus, at);
            break;
        case Role::Payout:
            take(columns.payout[heading.index - 1], at);
            break;
        case Role::MainBlock:
            ++blocksSeen;
            if (blocks >= kMainNumbers) {
                // Six columns, each headed 本数字.
                if (blocksSeen <= kMainNumbers)
                    take(columns.main[blocksSeen - 1], at);
            } else if (blocksSeen == 1) {
                // One heading over six columns: the five after it are blank,
                // or the headings after it stand five places early.
                for (int k = 0; k < kMainNumbers; ++k)
                    take(columns.main[k], at + k);
                // With headings 回, 日, 本数字 and then five blanks, h = 2 and the numbers take columns
                // 2 to 7. Skipping the blanks brings the next heading to h = 8, where its values
                // are too.
                bool blanksFollow = h + kMainNumbers <= cells.size();
                for (std::size_t k = h + 1; blanksFollow && k < h + kMainNumbers; ++k)
                    blanksFollow = cells[k].blank();
                // Without the blanks, a bonus heading directly after 本数字 is at h = 3, but its
                // values are at 3 + 5 = 8, hence the shift for what follows.
                if (blanksFollow)
                    h += kMainNumbers - 1;
                else
                    shift += kMainNumbers - 1;
            }
            break;
        }
    }

    // Draw number, date, six main numbers and bonus are required. Payout columns may be absent;
    // they stay at -1 and readTableRow() leaves those tiers NotGiven.
    const int line = header.line;
    if (columns.draw < 0)
        fail(ResultsErrorCode::MissingColumn, line, 0, ResultsField::DrawNumber);
    if (columns.date < 0)
        fail(ResultsErrorCode::MissingColumn, line, 0, ResultsField::Date);
    for (int k = 0; k < kMainNumbers; ++k)
        if (columns.main[k] < 0)
            fail(ResultsErrorCode::MissingColumn, line, 0, mainNumberField(k + 1));
    if (columns.bonus < 0)
        fail(ResultsErrorCode::MissingColumn, line, 0, ResultsField::Bonus);
    return columns;
}

// Null for a column the header lacks (-1) and for a row that ends too early, so callers treat the
// two alike.
const Cell *cellAt(const Row &row, int column)
{
    return column >= 0 && static_cast<std::size_t>(column) < row.cells.size() ? &row.cells[column] : nullptr;
}

// For required values: a cell that is absent or blank ends the parse. The 0-based column becomes
// 1-based in the error.
const Cell &neededCell(const Row &row, int column, ResultsField field)
{
    const Cell *cell = cellAt(row, column);
    if (!cell || cell->blank())
        fail(ResultsErrorCode::MissingValue, row.line, column + 1, field);
    return *cell;
}

// Expects columns from readHeader(), which has made sure that the required positions are set.
DrawResult readTableRow(const Row &row, const Columns &columns)
{
    DrawResult draw;
    draw.drawNumber =
        checkedDrawNumber(drawNumberIn(neededCell(row, columns.draw, ResultsField::DrawNumber).folded),
                          row.line, columns.draw + 1);
    // The date is kept as written, full-width digits included, and its form is not checked in a
    // table.
    draw.dateText = neededCell(row, columns.date, ResultsField::Date).written;
    // 1-based columns, kept so that the check for repeats can name the right cell after the
    // numbers are read.
    std::array<int, kMainNumbers> cellColumns{};
    for (int k = 0; k < kMainNumbers; ++k) {
        const ResultsField field = mainNumberField(k + 1);
        cellColumns[k] = columns.main[k] + 1;
        draw.mainNumbers[k] =
            parseBall(neededCell(row, columns.main[k], field).folded, row.line, cellColumns[k], field);
    }
    checkMainNumbersDistinct(draw, row.line, cellColumns);
    draw.bonus = parseBall(neededCell(row, columns.bonus, ResultsField::Bonus).folded, row.line,
                           columns.bonus + 1, ResultsField::Bonus);
    // Needs both the main numbers and the bonus, so it follows their parsing.
    checkBonusApart(draw, row.line, columns.bonus + 1);
    // A payout cell that is absent is no error; the tier keeps its default, NotGiven.
    for (int t = 0; t < kTiers; ++t)
        if (const Cell *cell = cellAt(row, columns.payout[t]))
            draw.payouts[t] = parsePayout(cell->folded, row.line, columns.payout[t] + 1, t + 1);
    return draw;
}

// `lines` stands just after the header.
std::vector<DrawResult> readTable(Lines &lines, const Row &header)
{
    const Columns columns = readHeader(header);
    // The line number stays beside each draw, since sorting loses the file's order and a repeated
    // draw must still be reported by line.
    std::vector<std::pair<DrawResult, int>> draws;
    Row row;
    // Blank rows are passed over, so an empty line at the end of the text does no harm. The first
    // bad row throws and ends the reading.
    while (lines.next(row))
        if (!row.blank())
            draws.emplace_back(readTableRow(row, columns), row.line);
    if (draws.empty())
        fail(ResultsErrorCode::NoDraws, 0);
    // Latest first; a draw met twice is the later line's fault.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const auto &a, const auto &b) { return a.first.drawNumber > b.first.drawNumber; });
    // After the sort equal draw numbers are neighbours, so comparing each draw with the one before
    // it finds any repeat.
    for (std::size_t i = 1; i < draws.size(); ++i)
        if (draws[i].first.drawNumber == draws[i - 1].first.drawNumber)
            fail(ResultsErrorCode::RepeatedDraw, std::max(draws[i].second, draws[i - 1].second), 0,
                 ResultsField::DrawNumber, draws[i].first.drawNumber);
    std::vector<DrawResult> result;
    result.reserve(draws.size());
    for (auto &d : draws)
        result.push_back(std::move(d.first));
    return result;
}

// ---- The per-draw file -----------------------------------------------------

std::size_t digitsAt(std::u16string_view s, std::size_t at)
{
    std::size_t end = at;
    while (end < s.size() && isDigit(s[end]))
        ++end;
    return end - at;
}

// The length of a date starting at `at`: [era](N|元)年N月N日 or YYYY/M/D
// (also with - or .); 0 when none starts there.
std::size_t dateAt(std::u16string_view s, std::size_t at)
{
    static constexpr std::u16string_view kEras[] = {u"令和", u"平成", u"昭和"};
    // Walks i past an era name if there is one; having moved is then the sign that an era was
    // found.
    std::size_t i = at;
    for (const std::u16string_view era : kEras)
        if (s.substr(i).starts_with(era)) {
            i += era.size();
            break;
        }
    const bool era = i > at;
    // 元, the first year of an era, counts as a year one character long, but only after an era
    // name.
    std::size_t year = digitsAt(s, i);
    if (year == 0 && era && i < s.size() && s[i] == u'元')
        year = 1;
    // For "令和6年4月1日" i is 2 and the year one digit; month and day follow, and the length returned
    // is 8. Once 年 has matched, a missing month or day means no date here.
    if (year > 0 && year <= 4 && i + year < s.size() && s[i + year] == u'年') {
        std::size_t j = i + year + 1;
        const std::size_t month = digitsAt(s, j);
        if (month == 0 || month > 2 || j + month >= s.size() || s[j + month] != u'月')
            return 0;
        j += month + 1;
        const std::size_t day = digitsAt(s, j);
        if (day == 0 || day > 2 || j + day >= s.size() || s[j + day] != u'日')
            return 0;
        return j + day + 1 - at;
    }
    // The form with separators takes no era and needs exactly four digits for the year.
    if (era || year != 4 || i + year >= s.size())
        return 0;
    const char16_t separator = s[i + year];
    if (separator != u'/' && separator != u'-' && separator != u'.')
        return 0;
    std::size_t j = i + year + 1;
    const std::size_t month = digitsAt(s, j);
    // The second separator must equal the first, so "2024/4-1" is no date. "2024/4/1" passes with
    // j = 5 and then 7, and gives length 8.
    if (month == 0 || month > 2 || j + month >= s.size() || s[j + month] != separator)
        return 0;
    j += month + 1;
    const std::size_t day = digitsAt(s, j);
    if (day == 0 || day > 2 || digitsAt(s, j + day) > 0)
        return 0;
    return j + day - at;
}

// The first date in the cell, as written.
std::optional<std::u16string> dateIn(const Cell &cell)
{
    // A start in the middle of a digit run is skipped; otherwise "12024/1/1" would yield 2024/1/1.
    // The match is found in the folded text and cut from the written one at the same offset.
    for (std::size_t at = 0; at < cell.folded.size(); ++at)
        if (at == 0 || !isDigit(cell.folded[at - 1]))
            if (const std::size_t length = dateAt(cell.folded, at))
                return cell.written.substr(at, length);
    return std::nullopt;
}

// A tier's line: its first cell "N等", N in 1..5; 0 for any other line.
int tierOf(const Row &row)
{
    for (const Cell &cell : row.cells) {
        if (cell.blank())
            continue;
        const std::u16string &s = cell.folded;
        // The first cell with text decides for the whole row. Digit and 等 must open it: "3等" gives
        // 3, while "12等" fails on its second character.
        return s.size() >= 2 && s[0] >= u'1' && s[0] <= u'5' && s[1] == u'等' ? s[0] - u'0' : 0;
    }
    return 0;
}

// A tier line's payout: the cell ending in 円, with the digit groups a comma
// that was not quoted split from it before it; else 該当なし; else none.
TierPayout tierPayout(const Row &row, int tier)
{
    const std::vector<Cell> &cells = row.cells;
    // Goes from right to left, so the last cell ending in 円 is taken. The cell at index 0 is not
    // looked at.
    for (std::size_t c = cells.size(); c-- > 1;) {
        const std::u16string &s = cells[c].folded;
        if (s.empty() || s.back() != u'円')
            continue;
        std::size_t first = c;
        // An unquoted 200,000,000円 arrives as cells 200, 000 and 000円. Going back over groups of
        // up to three digits joins them to 200000000円 again; a cell such as "1口" stops the walk.
        while (first > 1 && isDigitGroup(cells[first - 1]) && cells[first - 1].folded.size() <= 3)
            --first;
        std::u16string joined;
        for (std::size_t k = first; k <= c; ++k)
            joined += cells[k].folded;
        // The error column is that of the first joined cell, where the amount begins.
        return parsePayout(joined, row.line, static_cast<int>(first) + 1, tier);
    }
    for (std::size_t c = 1; c < cells.size(); ++c)
        if (cells[c].has(u"該当なし"))
            return {PayoutKind::NoWinner, 0};
    return {};
}

// The cell after the bonus's label at or after `from`, parsed; false when
// the row holds no label there.
bool readBonus(const Row &row, std::size_t from, DrawResult &draw)
{
    std::size_t label = from;
    while (label < row.cells.size() && !row.cells[label].has(u"ボーナス"))
        ++label;
    if (label >= row.cells.size())
        return false;
    // Blank cells after the label are skipped. If nothing follows, the error points at the cell
    // right after the label: its 0-based index plus 1, plus 1 again for counting from 1.
    std::size_t b = label + 1;
    while (b < row.cells.size() && row.cells[b].blank())
        ++b;
    if (b >= row.cells.size())
        fail(ResultsErrorCode::MissingValue, row.line, static_cast<int>(label) + 2, ResultsField::Bonus);
    const int column = static_cast<int>(b) + 1;
    draw.bonus = parseBall(row.cells[b].folded, row.line, column, ResultsField::Bonus);
    checkBonusApart(draw, row.line, column);
    return true;
}

// The numbers follow 本数字 up to the bonus's label, a cell each or several
// to a cell; the index of the cell after them.
std::size_t readMainNumbers(const Row &row, DrawResult &draw)
{
    const std::vector<Cell> &cells = row.cells;
    std::size_t c = 0;
    // Has no bound of its own: the row must hold a 本数字 cell, which readPerDraw() makes sure of
    // with hasMainLabel().
    while (!cells[c].has(u"本数字"))
        ++c;
    std::array<int, kMainNumbers> columns{};
    int count = 0;
    // Starts in the cell after the label and stops at the bonus's label or the end of the row.
    for (++c; c < cells.size() && !cells[c].has(u"ボーナス"); ++c) {
        std::u16string_view rest = cells[c].folded;
        // Takes one number per turn and trims the rest, so "07 12 19" in a single cell gives three
        // numbers with the same column.
        while (!(rest = trimmed(rest)).empty()) {
            const auto blank = std::find_if(rest.begin(), rest.end(), isBlank);
            const auto end = static_cast<std::size_t>(blank - rest.begin());
            // Numbers past the sixth are counted but not parsed. That keeps the array in bounds
            // and lets the error report how many there were.
            if (count < kMainNumbers) {
                columns[count] = static_cast<int>(c) + 1;
                draw.mainNumbers[count] =
                    parseBall(rest.substr(0, end), row.line, columns[count], mainNumberField(count + 1));
            }
            ++count;
            rest.remove_prefix(end);
        }
    }
    if (count != kMainNumbers)
        fail(ResultsErrorCode::WrongNumberCount, row.line, 0, ResultsField::None, count);
    checkMainNumbersDistinct(draw, row.line, columns);
    return c;
}

bool hasMainLabel(const Row &row)
{
    return std::any_of(row.cells.begin(), row.cells.end(), [](const Cell &c) { return c.has(u"本数字"); });
}

// The first 第N回 and date anywhere, the first 本数字 line, the bonus on it
// or after it, and each tier's first line.
DrawResult readPerDraw(Lines &lines)
{
    // Everything is gathered in one pass. Draw number and date may come before or after the
    // numbers, so whether they are missing is judged after the last line.
    DrawResult draw;
    std::optional<int> drawNumber;
    std::optional<std::u16string> date;
    bool mainRead = false;
    bool bonusRead = false;
    Row row;
    while (lines.next(row)) {
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const Cell &cell = row.cells[c];
            // Looks for the 第N回 label, not bare digits, which in this layout could be any number.
            if (!drawNumber)
                if (const std::optional<std::int64_t> n = drawLabelIn(cell.folded))
                    drawNumber = checkedDrawNumber(n, row.line, static_cast<int>(c) + 1);
            if (!date)
                date = dateIn(cell);
        }
        if (!mainRead && hasMainLabel(row)) {
            mainRead = true;
            // The inner call runs first: it fills the main numbers and returns where they end, and
            // the search for the bonus starts there.
            bonusRead = readBonus(row, readMainNumbers(row, draw), draw);
        } else if (mainRead && !bonusRead) {
            // Later lines are tried until one holds the bonus's label, this time from the first
            // cell.
            bonusRead = readBonus(row, 0, draw);
        }
        // A tier still NotGiven may be filled by a later line of the same tier; once it has a
        // payout or no winner, it is left alone.
        if (const int tier = tierOf(row); tier > 0 && draw.payouts[tier - 1].kind == PayoutKind::NotGiven)
            draw.payouts[tier - 1] = tierPayout(row, tier);
    }
    if (!drawNumber)
        fail(ResultsErrorCode::MissingColumn, 0, 0, ResultsField::DrawNumber);
    if (!date)
        fail(ResultsErrorCode::MissingColumn, 0, 0, ResultsField::Date);
    // Also catches a text whose main numbers were not read, since the bonus is looked for only
    // after them.
    if (!bonusRead)
        fail(ResultsErrorCode::MissingColumn, 0, 0, ResultsField::Bonus);
    draw.drawNumber = *drawNumber;
    draw.dateText = std::move(*date);
    return draw;
}

ResultsReading parse(std::u16string_view text)
{
    // A byte order mark would otherwise stick to the first cell and defeat exact comparisons
    // there.
    if (!text.empty() && text.front() == u'\uFEFF')
        text.remove_prefix(1);
    ResultsReading reading;
    bool perDraw = false;
    Lines lines(text);
    Row row;
    while (lines.next(row)) {
        // Lines before the header, such as a title, are passed over. The table reader goes on with
        // the same Lines, which already stands at the first data row.
        if (isHeader(row)) {
            reading.kind = ResultsKind::Table;
            reading.draws = readTable(lines, row);
            return reading;
        }
        // Remembered rather than acted on, so a table header further down still takes precedence.
        perDraw = perDraw || hasMainLabel(row);
    }
    if (!perDraw)
        fail(ResultsErrorCode::NotResultsFile, 0);
    // The scan has used up the first Lines, and the per-draw values can stand on any line, so
    // reading starts again from the top.
    Lines again(text);
    reading.kind = ResultsKind::PerDraw;
    reading.draws.push_back(readPerDraw(again));
    return reading;
}

} // namespace

// Callers get a reading in both cases and find out about bad input from its error. Exceptions
// other than ParseError, such as a failed allocation, pass through.
ResultsReading parseResultsText(std::u16string_view text)
{
    try {
        return parse(text);
    } catch (const ParseError &e) {
        // Built afresh, so no draws read before the fault are returned with the error.
        ResultsReading reading;
        reading.error = e.error;
        return reading;
    }
}

} // namespace results
