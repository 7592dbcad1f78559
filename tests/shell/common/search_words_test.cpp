#include "shell/common/date_cuts.h"
#include "shell/common/search_words.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(SearchWordsTest, OnlyTheAsciiSpaceAndCommaPartWords)
{
    struct Case
    {
        QString text;
        QStringList words;
    };
    const Case cases[] = {
        {QStringLiteral("张 三,李"), {QStringLiteral("张"), QStringLiteral("三"), QStringLiteral("李")}},
        {QStringLiteral("  张  三 , 李  "), {QStringLiteral("张"), QStringLiteral("三"), QStringLiteral("李")}},
        {QStringLiteral("张，三　李"), {QStringLiteral("张，三　李")}}, // full-width comma and space
        {QStringLiteral("a\tb"), {QStringLiteral("a\tb")}},
        {QStringLiteral(" , ,"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searchWords(c.text), c.words) << c.text.toStdString();
}

TEST(DateCutsTest, CutsByPositionWhateverTheTextHolds)
{
    EXPECT_EQ(dateCutChinese(u"19850307"), QStringLiteral("1985年03月07日"));
    EXPECT_EQ(dateCutHyphens(u"20101101"), QStringLiteral("2010-11-01"));
    EXPECT_EQ(dateCutChinese(u"198503"), QStringLiteral("1985年03月03日")); // the last two characters
    EXPECT_EQ(dateCutHyphens(u""), QStringLiteral("--"));
}

} // namespace
} // namespace qm
