// A number typed into the count field or the palette's box, read as the
// windows read it.
#include "engine/Convert.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::toInt32;

std::optional<std::int32_t> fromUtf8(const char *text)
{
    const QString s = QString::fromUtf8(text);
    return toInt32({reinterpret_cast<const char16_t *>(s.utf16()), static_cast<std::size_t>(s.size())});
}

// The toolkit's own reading of a decimal int, with a blank after the number
// refused: what the fields answered before the conversion had a text type
// of its own, and what they must go on answering.
std::optional<std::int32_t> toolkitReading(const std::u16string &text)
{
    // Every unit as it is: fromUtf16() would drop a leading byte order mark.
    const QString s(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
    if (s.isEmpty() || s.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const int value = s.toInt(&ok, 10);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

TEST(ToInt32, ReadsDecimalIntegersWithLeadingBlanksAndASign)
{
    EXPECT_EQ(fromUtf8("7"), 7);
    EXPECT_EQ(fromUtf8(" 7"), 7);
    EXPECT_EQ(fromUtf8("\t\n 19"), 19);
    EXPECT_EQ(fromUtf8("-30"), -30);
    EXPECT_EQ(fromUtf8("+30"), 30);
    EXPECT_EQ(fromUtf8("  -0"), 0);
    EXPECT_EQ(fromUtf8("007"), 7);
    EXPECT_EQ(fromUtf8("2147483647"), 2147483647);
    EXPECT_EQ(fromUtf8("-2147483648"), INT32_MIN);
    EXPECT_EQ(fromUtf8("000000000000000000002147483647"), 2147483647);
}

// The toolkit reads the number as a C string, up to a NUL.
TEST(ToInt32, StopsAtANul)
{
    EXPECT_EQ(toInt32(std::u16string_view(u"12\0x", 4)), 12);
    EXPECT_EQ(toInt32(std::u16string_view(u"1 \0 2", 5)), 1);
    EXPECT_EQ(toInt32(std::u16string_view(u"\0"
                                          "1",
                                          2)),
              std::nullopt);
    EXPECT_EQ(toInt32(std::u16string_view(u"12\u3000\0", 4)), std::nullopt);
    EXPECT_EQ(toInt32(std::u16string_view(u"12\0 ", 4)), std::nullopt); // a blank still ends it
}

TEST(ToInt32, RefusesAnythingElse)
{
    for (const char *text : {"",       " ",       "7 ",         "7\t",         "7\u3000",
                             "x",      "7x",      "x7",         "- 7",         "--7",
                             "+-7",    "+",       "-",          "7.0",         "1e3",
                             "0x10",   "1,000",   "2147483648", "-2147483649", "99999999999999999999",
                             "\uff17", "7\u00a0", "\u30007",    "\u00a07"}) // only ASCII blanks lead
        EXPECT_EQ(fromUtf8(text), std::nullopt) << text;
}

// Every UTF-16 code unit before, after, inside and instead of a number, and
// random short texts of the characters that matter, read as the toolkit
// reads them.
TEST(ToInt32, AgreesWithTheToolkitsReading)
{
    std::vector<std::u16string> texts;
    for (char32_t c = 0; c <= 0xffff; ++c) {
        const auto unit = static_cast<char16_t>(c);
        for (const std::u16string &text :
             {std::u16string(1, unit), unit + std::u16string(u"12"), u"12" + std::u16string(1, unit),
              u"1" + std::u16string(1, unit) + u"2", unit + std::u16string(u"-3"),
              u"-" + std::u16string(1, unit) + u"3"})
            texts.push_back(text);
    }
    const std::u16string alphabet(u"0123456789+- \t\u3000\u00a0\u2212\uff10x\0", 20);
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 200000; ++i) {
        std::u16string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        texts.push_back(text);
    }
    for (const char *edge :
         {"2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "-4294967296",
          "9223372036854775807", "9223372036854775808", "18446744073709551616", "-9223372036854775809"})
        texts.push_back(QString::fromLatin1(edge).toStdU16String());

    int differences = 0;
    for (const std::u16string &text : texts) {
        const std::optional<std::int32_t> expected = toolkitReading(text);
        if (toInt32(text) != expected && ++differences <= 20)
            ADD_FAILURE() << "text " << QString::fromStdU16String(text).toStdString() << " (first unit U+"
                          << std::hex << (text.empty() ? 0 : static_cast<unsigned>(text[0])) << std::dec
                          << "): toolkit " << (expected ? std::to_string(*expected) : "none");
    }
    EXPECT_EQ(differences, 0);
}

} // namespace
