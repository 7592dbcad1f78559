/*
 * Checks, by tables of input and expected output, how text goes into a blank-padded GB18030 field
 * of fixed byte width, how such a field is read back, and how text is read as a 64-bit number.
 * Decoding and trimming are checked as two steps on the same field, since the decoded text still
 * carries its padding.
 */
#include "shell/common/text/gb_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace qm {

// Encoding stops at the first character that does not fit and fills the rest with blanks (20); a
// shorter one behind it does not move up. For a中文b at width 4, a and 中 take three bytes and 文
// needs two more, so the last byte is 20 although b would fit there.
TEST(GbText, EncodesIntoFixedWidthWithoutSplittingACharacter)
{
    struct Case
    {
        const char16_t* text;
        int width;
        const char* hex;
    };
    // 中 = D6 D0, 文 = CE C4, U+1F600 = 94 39 FC 36 in GB18030.
    const Case cases[] = {
        {u"abc", 5, "6162632020"},
        {u"", 3, "202020"},
        {u"中文", 4, "d6d0cec4"},
        {u"中文", 3, "d6d020"}, // the second character would need bytes 3-4
        {u"a中", 2, "6120"}, // ASCII first: the Chinese character cannot start at byte 2
        {u"a中文b", 4, "61d6d020"},
        {u"\U0001F600x", 5, "9439fc3678"},
        {u"\U0001F600x", 3, "202020"}, // a four-byte character is never split either
        {u"abcdef", 4, "61626364"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(gbEncodeField(text, c.width).toHex(), QByteArray(c.hex)) << text.toStdString() << " / " << c.width;
    }
}

TEST(GbText, DecodesAFieldUpToItsFirstZeroByte)
{
    struct Case
    {
        // A byte array with its own length, since zero bytes are part of the data.
        QByteArray field;
        const char16_t* raw;
        const char16_t* trimmed;
    };
    // The bytes 20 61 00 00 00 decode to a blank and an a: the first zero ends the text, and the
    // leading blank stays until the trimming.
    const Case cases[] = {
        {QByteArray(12, '\0'), u"", u""},
        {QByteArray(12, ' '), u"            ", u""},
        {QByteArray::fromHex("d6d0cec4612020"), u"中文a  ", u"中文a"},
        {QByteArray::fromHex("2061000000"), u" a", u"a"},
        {QByteArray::fromHex("9439fc36"), u"\U0001F600", u"\U0001F600"},
    };
    for (const Case& c : cases) {
        const QString raw = gbDecodeField(c.field);
        EXPECT_EQ(raw, QString::fromUtf16(c.raw)) << c.field.toHex().toStdString();
        EXPECT_EQ(blankTrimmed(raw), QString::fromUtf16(c.trimmed)) << c.field.toHex().toStdString();
    }
    // Zero characters count as blanks too; tabs and line breaks are text.
    EXPECT_EQ(blankTrimmed(QStringView(u"\0 ab \0", 6)), QStringLiteral("ab"));
    EXPECT_EQ(blankTrimmed(u"\tab\r\n"), QStringLiteral("\tab\r\n"));
}

// One sign may stand before the digits, and the first character that is neither digit nor blank
// ends the number: 5-3 gives 5, --5 gives 0.
TEST(GbText, ReadsTextsAsNumbers)
{
    // A number beyond 64 bits stops at the nearer limit instead of wrapping round.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const std::pair<QString, qint64> cases[] = {
        {QString(), 0},
        {QStringLiteral("   "), 0},
        {QString(4, QChar(0)), 0},
        {QStringLiteral("0"), 0},
        {QStringLiteral("00"), 0},
        {QStringLiteral("07"), 7},
        {QStringLiteral("0830"), 830},
        {QStringLiteral("  5"), 5},
        {QStringLiteral("5  "), 5},
        {QStringLiteral("1 2"), 12}, // blanks are skipped wherever they stand
        {QStringLiteral("\t4\n2"), 42},
        {QStringLiteral("0 "), 0},
        {QStringLiteral("-7"), -7},
        {QStringLiteral("+7"), 7},
        {QStringLiteral(" - 7"), -7},
        {QStringLiteral("-"), 0},
        {QStringLiteral("--5"), 0},
        {QStringLiteral("5-3"), 5},
        {QStringLiteral("12ab"), 12},
        {QStringLiteral("ab12"), 0},
        {QStringLiteral("3.9"), 3},
        {QStringLiteral("1,000"), 1},
        {QStringLiteral("0000001abc"), 1},
        {QStringLiteral("\r5"), 0}, // a carriage return is no blank
        {QStringLiteral("１２"), 0}, // full-width digits are not digits here
        {QStringLiteral("9223372036854775807"), max},
        {QStringLiteral("99999999999999999999"), max},
        {QStringLiteral("-9223372036854775808"), min},
        {QStringLiteral("-99999999999999999999"), min},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(textAsNumber(text), expected) << '"' << text.toStdString() << '"';
}

} // namespace qm
