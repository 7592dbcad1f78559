/*
 * Checks a reversible scrambling of text: mdScramble appends a built-in text and deals the
 * characters into a new order, and a second mode undoes both steps. Modes 0 and 1 form one pair
 * with the long text, 10 and 11 the other with the short one. The tests start with the dealing and
 * the built-in texts, then run whole round trips and the limits of restoring. The result depends
 * on nothing but the text and the mode.
 */
#include "shell/common/security/scramble.h"

#include <gtest/gtest.h>

namespace qm {

namespace {

struct Kinds
{
    int chinese = 0;
    int digits = 0;
    int latin = 0;
    int other = 0;
};

Kinds kindsOf(QStringView text)
{
    Kinds k;
    for (QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            ++k.chinese;
        else if (c >= u'0' && c <= u'9')
            ++k.digits;
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            ++k.latin;
        else
            ++k.other;
    }
    return k;
}

} // namespace

TEST(Scramble, DealsIntoFourStrandsAndKeepsTheTail)
{
    // Each strand takes every fourth character and is read backwards, beginning with the strand of
    // the fourth: h d, g c, f b, e a. The two characters beyond the last full group of four, i and
    // j, stay where they are.
    EXPECT_EQ(scrambleDeal(u"abcdefghij"), QStringLiteral("hdgcfbeaij"));
    EXPECT_EQ(scrambleUndeal(u"hdgcfbeaij"), QStringLiteral("abcdefghij"));
    EXPECT_EQ(scrambleDeal(u"abcdefgh"), QStringLiteral("hdgcfbea"));
    EXPECT_EQ(scrambleDeal(u"abc"), QStringLiteral("abc"));
    EXPECT_EQ(scrambleDeal(u""), QString());
}

TEST(Scramble, BuiltInTextsHaveTheirLengthsAndKinds)
{
    const Kinds longKinds = kindsOf(scrambleLongText());
    EXPECT_EQ(scrambleLongText().size(), 52);
    // The three counts add up to the size, 16 + 10 + 26 = 52, so no character is left for the
    // remaining kind.
    EXPECT_EQ(longKinds.chinese, 16);
    EXPECT_EQ(longKinds.digits, 10);
    EXPECT_EQ(longKinds.latin, 26);

    const Kinds shortKinds = kindsOf(scrambleShortText());
    EXPECT_EQ(scrambleShortText().size(), 24);
    EXPECT_EQ(shortKinds.digits, 8);
    EXPECT_EQ(shortKinds.latin, 16);
}

TEST(Scramble, RestoresWhatItScrambled)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("ab"),
        QStringLiteral("abc"),
        QStringLiteral("今天天气很好。"),
        QStringLiteral("第一行\r\n第二行"),
        QStringLiteral("\U0001F600 笑"), // a surrogate pair: two units that travel separately
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 宋体;}}\\f0 日记正文\\par}"),
    };
    // Each tuple holds the scrambling mode, the mode that undoes it and the length of the built-in
    // text it appends.
    for (const auto& [scramble, restore, appended] : {std::tuple{0, 1, 52}, std::tuple{10, 11, 24}}) {
        for (const QString& text : texts) {
            const std::optional<QString> scrambled = mdScramble(text, scramble);
            ASSERT_TRUE(scrambled.has_value());
            EXPECT_EQ(scrambled->size(), text.size() + appended);
            EXPECT_EQ(mdScramble(text, scramble), scrambled); // nothing random
            // The first 0 characters of any result equal the empty text, so the check below could
            // not hold for it.
            if (!text.isEmpty()) {
                EXPECT_NE(scrambled->first(text.size()), text);
            }
            // The last (length mod 4) characters of text + appended text stay at the end.
            const qsizetype tail = scrambled->size() % 4;
            const QString joined = text + (scramble == 0 ? scrambleLongText() : scrambleShortText()).toString();
            // For "ab" in mode 10 the length is 2 + 24 = 26, and 26 mod 4 leaves the last 2
            // characters in place.
            EXPECT_EQ(scrambled->last(tail), joined.last(tail));
            EXPECT_EQ(mdScramble(*scrambled, restore), text) << text.toStdString() << " mode " << scramble;
        }
    }
}

TEST(Scramble, EdgeCases)
{
    // Unknown modes give the empty text whatever the input.
    for (int mode : {-1, 2, 3, 5, 9, 12, 32767})
        EXPECT_EQ(mdScramble(u"任何文字 any text", mode), QString()) << mode;

    // Restoring needs at least as many characters as were appended; the appended part is
    // dropped unread.
    EXPECT_EQ(mdScramble(QString(52, u'x'), 1), QString());
    // A missing value differs from an empty text: 52 characters restore to nothing, while 51
    // cannot contain the appended part.
    EXPECT_EQ(mdScramble(QString(51, u'x'), 1), std::nullopt);
    EXPECT_EQ(mdScramble(QString(), 1), std::nullopt);
    EXPECT_EQ(mdScramble(QString(24, u'x'), 11), QString());
    EXPECT_EQ(mdScramble(QString(23, u'x'), 11), std::nullopt);

    // Restoring with the other pair's mode checks nothing and gives some other text.
    const QString text = QStringLiteral("a text long enough for both pairs of modes");
    // The text has 42 characters and grows by 24 to 66. That exceeds the 52 that mode 1 drops, so
    // a value of 14 characters comes back instead of none.
    const std::optional<QString> wrong = mdScramble(*mdScramble(text, 10), 1);
    ASSERT_TRUE(wrong.has_value());
    EXPECT_NE(*wrong, text);
}

} // namespace qm
