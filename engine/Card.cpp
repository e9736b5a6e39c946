/*
 * Keeps a card's lines sorted and distinct, writes them as text, parses typed numbers and draws
 * new lines. Lines enter the card through put, which sorts before it compares, so equal arrays
 * mean the same six numbers. Typed text goes through decodeFront, digitValue and isSeparator into
 * readLineEntry, which stops at the first fault. Drawing works on the indices LineCounts gives to
 * lines: linesLeft and drawDifferentLines both start from the sorted, unique list that
 * avoidedIndices builds.
 */
#include "engine/Card.h"

#include <algorithm>
#include <cassert>

namespace engine {

int Card::filledCount() const
{
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [](const std::optional<Line> &l) { return l.has_value(); }));
}

int Card::nextEmpty(int from) const
{
    // A start outside 0..4 is pulled to the nearer end; from 3 the order is 3, 4, 0, 1, 2.
    const int start = std::clamp(from, 0, kCardLines - 1);
    for (int step = 0; step < kCardLines; ++step) {
        const int index = (start + step) % kCardLines;
        if (!isFilled(index))
            return index;
    }
    return -1;
}

std::vector<int> Card::emptyLines() const
{
    std::vector<int> empty;
    for (int index = 0; index < kCardLines; ++index) {
        if (!isFilled(index))
            empty.push_back(index);
    }
    return empty;
}

int Card::indexHolding(const Line &candidate, int except) const
{
    // The lines are kept sorted; the candidate may come in any order.
    Line sorted = candidate;
    std::sort(sorted.begin(), sorted.end());
    for (int index = 0; index < kCardLines; ++index) {
        // An empty line never matches, since an optional without a value differs from any Line.
        if (index != except && line(index) == sorted)
            return index;
    }
    return -1;
}

std::vector<Line> Card::linesExcept(int except) const
{
    std::vector<Line> lines;
    for (int index = 0; index < kCardLines; ++index) {
        if (index != except && isFilled(index))
            lines.push_back(*line(index));
    }
    return lines;
}

bool Card::put(int index, Line numbers)
{
    assert(index >= 0 && index < kCardLines);
    std::sort(numbers.begin(), numbers.end());
    // The line at index is itself left out, so putting back the numbers it already holds succeeds.
    if (holdsElsewhere(numbers, index))
        return false;
    lines_[static_cast<std::size_t>(index)] = numbers;
    return true;
}

void Card::clear(int index)
{
    assert(index >= 0 && index < kCardLines);
    lines_[static_cast<std::size_t>(index)].reset();
}

char lineLetter(int index)
{
    assert(index >= 0 && index < kCardLines);
    return static_cast<char>('A' + index);
}

std::string cardText(const Card &card)
{
    std::string text;
    for (int index = 0; index < kCardLines; ++index) {
        if (!card.isFilled(index))
            continue;
        text += lineLetter(index);
        for (const int n : *card.line(index)) {
            text += ' ';
            // Two digits hold 0..99 only: 3 becomes 03, while 100 would give ':' as its first
            // character.
            text += static_cast<char>('0' + n / 10);
            text += static_cast<char>('0' + n % 10);
        }
        text += '\n';
    }
    return text;
}

std::string groupedYen(std::int64_t yen)
{
    // The magnitude unsigned, so that the lowest value has one too.
    std::uint64_t magnitude = yen < 0 ? 0 - static_cast<std::uint64_t>(yen) : static_cast<std::uint64_t>(yen);
    std::string reversed;
    int digits = 0;
    do {
        // Digits come lowest first, so a comma goes in before the fourth, the seventh and so on:
        // 1000 builds 000,1 and reads 1,000 once reversed.
        if (digits > 0 && digits % 3 == 0)
            reversed += ',';
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (yen < 0)
        reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

namespace {

// The code point at the front of `text` and the bytes it takes; a length of 0
// for bytes that are not UTF-8 (overlong forms and surrogates included, so
// that no digit slips in disguised).
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The text must not be empty: its first byte is read without a check.
Decoded decodeFront(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t lowest = 0;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        lowest = 0x10000;
    } else {
        return {};
    }
    // Checked before the loop, which would otherwise read past the end of a sequence cut short.
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U)
            return {};
        // Each continuation byte adds six bits: E3 80 80 goes from 0x3 to 0xC0 to 0x3000, the
        // full-width blank.
        codePoint = codePoint << 6 | (byte(i) & 0x3FU);
    }
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

// The digit's value, half- or full-width; -1 for anything else.
int digitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'\uFF10' && c <= U'\uFF19')
        return static_cast<int>(c - U'\uFF10');
    return -1;
}

bool isSeparator(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U',' || c == U'\u3000' || c == U'\u3001' || c == U'\uFF0C';
}

// Past any two-digit number: kept from growing, it still reads as too large.
constexpr int kValueCap = 999;

} // namespace

LineEntry readLineEntry(std::string_view utf8)
{
    NumberSet seen;
    int count = 0;
    Line line{};
    int value = 0;
    int digits = 0;

    // The number just ended, judged before whatever ended it.
    const auto endNumber = [&]() -> std::optional<LineEntry> {
        // No digits pending means separators in a row or at either end of the text; they count as
        // nothing.
        if (digits == 0)
            return std::nullopt;
        const int n = value;
        // Judged by the digits written, not the value: 007 is out of range although it comes to 7.
        const bool tooLong = digits > 2;
        value = 0;
        digits = 0;
        if (tooLong || n < 1 || n > kHighestBall)
            return LineEntry{EntryError::OutOfRange, n, 0, {}};
        if (seen.contains(n))
            return LineEntry{EntryError::Repeated, n, 0, {}};
        seen.add(n);
        // From the seventh number on, nothing is stored but the count still rises, so that
        // WrongCount can tell how many were written.
        if (count < kPositions)
            line[static_cast<std::size_t>(count)] = n;
        ++count;
        return std::nullopt;
    };

    while (!utf8.empty()) {
        const Decoded decoded = decodeFront(utf8);
        const int digit = decoded.length == 0 ? -1 : digitValue(decoded.codePoint);
        if (digit >= 0) {
            value = std::min(value * 10 + digit, kValueCap);
            ++digits;
        } else {
            if (auto fault = endNumber())
                return *fault;
            if (decoded.length == 0 || !isSeparator(decoded.codePoint))
                return {EntryError::BadCharacter, 0, 0, {}};
        }
        // The length is at least 1 here, as undecodable bytes have already returned, so each round
        // shortens the text.
        utf8.remove_prefix(decoded.length);
    }
    if (auto fault = endNumber())
        return *fault;
    if (count != kPositions)
        return {EntryError::WrongCount, 0, count, {}};
    std::sort(line.begin(), line.end());
    return {EntryError::None, 0, 0, line};
}

namespace {

// The indices of the agreeing lines among `avoid`, each once, rising. A line
// is taken in any order of its numbers, as the card keeps it sorted anyway.
std::vector<std::int64_t> avoidedIndices(const LineCounts &counts, std::span<const Line> avoid)
{
    std::vector<std::int64_t> indices;
    for (Line line : avoid) {
        std::sort(line.begin(), line.end());
        if (const std::optional<std::int64_t> index = counts.indexOf(line))
            indices.push_back(*index);
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first. A line listed
    // twice would otherwise be subtracted twice from the total.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

} // namespace

std::int64_t linesLeft(const LineCounts &counts, std::span<const Line> avoid)
{
    return counts.total() - static_cast<std::int64_t>(avoidedIndices(counts, avoid).size());
}

std::vector<Line> drawDifferentLines(const LineCounts &counts, std::span<const Line> avoid, int howMany,
                                     UniformRandom &random)
{
    std::vector<std::int64_t> taken = avoidedIndices(counts, avoid);
    assert(howMany >= 0 && counts.total() - static_cast<std::int64_t>(taken.size()) >= howMany);
    std::vector<Line> lines;
    // With the assert compiled out, a negative howMany would turn into a huge size without the
    // max.
    lines.reserve(static_cast<std::size_t>(std::max(howMany, 0)));
    for (int i = 0; i < howMany; ++i) {
        // The j-th index not yet taken: each taken index at or below it
        // pushes it one further, the taken list walked from the bottom.
        const auto free =
            static_cast<std::uint64_t>(counts.total() - static_cast<std::int64_t>(taken.size()));
        // With 2 and 3 taken and 2 drawn, the index steps to 3 and then to 4, the third free one
        // after 0 and 1.
        auto index = static_cast<std::int64_t>(random.uniformBelow(free));
        auto at = taken.begin();
        for (; at != taken.end() && *at <= index; ++at)
            ++index;
        // The iterator stands at the first larger taken index, so inserting there keeps the list
        // rising for the next round.
        taken.insert(at, index);
        lines.push_back(counts.lineAt(index));
    }
    return lines;
}

} // namespace engine
