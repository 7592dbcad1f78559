/*
 * Checks how a search text is split into words and how a text is matched against such words.
 */
#include "shell/common/text/search_words.h"

#include <gtest/gtest.h>

namespace qm {

TEST(SearchWords, OnlyTheAsciiCommaAndSpaceSeparate)
{
    const QStringList two = {QStringLiteral("春"), QStringLiteral("花")};
    // Runs of separators, and separators at either end, give no empty word, so each spelling here
    // yields the same two.
    for (const char* text : {"春,花", "春 花", "春   花", "  春 ,, 花  ", ",春,花,"})
        EXPECT_EQ(searchWords(QString::fromUtf8(text)), two) << text;
    EXPECT_EQ(searchWords(QStringLiteral("春，花")), QStringList{QStringLiteral("春，花")});
    EXPECT_EQ(searchWords(QStringLiteral("春\t花")), QStringList{QStringLiteral("春\t花")});
    EXPECT_TRUE(searchWords(QStringLiteral(" , ,  ")).isEmpty());
}

TEST(SearchWords, EveryWordMustOccurWithItsCase)
{
    const QString text = QStringLiteral("Spring rain on the 桃花 tree");
    // No word of an empty list can be missing, so it matches.
    EXPECT_TRUE(containsAllWords(text, {}));
    EXPECT_TRUE(containsAllWords(text, {QStringLiteral("tree"), QStringLiteral("Spring")}));
    // One occurrence serves a word and a word inside it.
    EXPECT_TRUE(containsAllWords(text, {QStringLiteral("桃花"), QStringLiteral("花")}));
    EXPECT_FALSE(containsAllWords(text, {QStringLiteral("spring")}));
    // One missing word is enough to fail: rain occurs, snow does not.
    EXPECT_FALSE(containsAllWords(text, {QStringLiteral("rain"), QStringLiteral("snow")}));
}

} // namespace qm
