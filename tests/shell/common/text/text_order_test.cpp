/*
 * Compares the program's own text sorting with the order QCollator's sort keys give, for texts in
 * UTF-16 and in UTF-8. Orders are lists of indices into the input rather than sorted texts, so the
 * tests also see which of several equal texts came first. One test fixes a short order by hand,
 * one runs many made-up texts in both directions with equal texts kept as given, and one settles
 * equal texts by a separate number, the tie.
 */
#include "shell/common/text/text_order.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace qm;

namespace {

// The order of QCollator's sort keys for the same texts (Chinese, numbers by value), equal ones as
// given. (Its compare() is not used: with numbers by value it is not always transitive.)
QList<qsizetype> collatorOrder(const QStringList& texts, bool ascending)
{
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    collator.setNumericMode(true);
    // Filled in the order of the texts, so that an index serves both lists.
    QList<QCollatorSortKey> keys;
    for (const QString& text : texts)
        keys.append(collator.sortKey(text));
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = keys.at(a).compare(keys.at(b));
        // Descending turns the comparison round, not the finished list, so equal texts keep their
        // given order both ways. For b, a, a the ascending order is 1, 2, 0 and the descending one
        // 0, 1, 2; reversing the first would give 0, 2, 1.
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

// Turns an order of indices into the texts themselves, which makes a failed comparison readable.
QStringList ordered(const QStringList& texts, const QList<qsizetype>& order)
{
    QStringList out;
    for (const qsizetype i : order)
        out.append(texts.at(i));
    return out;
}

} // namespace

TEST(TextOrderTest, ChineseByReadingThenLatinWithoutCaseNumbersByValue)
{
    // By characters a10 would come before a2, since 1 is less than 2; by value 2 comes before 10.
    // The empty text is given last and must come first.
    const QStringList texts{QStringLiteral("张三"),
                            QStringLiteral("b"),
                            QStringLiteral("阿姨"),
                            QStringLiteral("a10"),
                            QStringLiteral("B"),
                            QStringLiteral("a2"),
                            QStringLiteral("李四"),
                            QStringLiteral("")};
    EXPECT_EQ(ordered(texts, textOrder(texts)),
              (QStringList{QStringLiteral(""),
                           QStringLiteral("阿姨"),
                           QStringLiteral("李四"),
                           QStringLiteral("张三"),
                           QStringLiteral("a2"),
                           QStringLiteral("a10"),
                           QStringLiteral("b"),
                           QStringLiteral("B")}));
}

TEST(TextOrderTest, SameOrderAsTheSystemCollatorAndStableForEqualTexts)
{
    // Hand-picked hard cases, then many made-up names and codes with repeats, some side by side.
    QStringList texts{QStringLiteral("长城"),
                      QStringLiteral("重庆"),
                      QStringLiteral("银行"),
                      QStringLiteral("行走"),
                      QStringLiteral("ＡＢＣ"),
                      QStringLiteral("abc"),
                      QStringLiteral("ABC"),
                      QStringLiteral("Ａ1"),
                      QStringLiteral("1０"),
                      QStringLiteral("010"),
                      QStringLiteral("10"),
                      QStringLiteral("9"),
                      QStringLiteral(" x"),
                      QStringLiteral("x "),
                      QStringLiteral("-5"),
                      QStringLiteral("é"),
                      QStringLiteral("e"),
                      QStringLiteral("（注）"),
                      QStringLiteral("(注)"),
                      QStringLiteral("😀"),
                      QStringLiteral("ß"),
                      QStringLiteral("ss"),
                      QStringLiteral("绿"),
                      QStringLiteral("吕"),
                      QStringLiteral("女"),
                      QStringLiteral("另类"),
                      QStringLiteral("a\u0301"),
                      QStringLiteral("\u00e1"),
                      QStringLiteral("12345678901234567890"),
                      QStringLiteral("12345678901234567891"),
                      QString()};
    // Each character here is a single UTF-16 unit, so picking one unit at random never yields half
    // a character.
    const QString pool = QStringLiteral(
        "张王李赵刘陈杨黄周吴徐孙马朱胡郭何林高罗郑梁谢宋唐许韩冯邓曹彭曾肖田董潘袁蔡蒋余于杜叶程苏魏吕丁任沈姚卢姜崔钟"
        "谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤aAbBzZ019 ");
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        QString name;
        // The upper bound is exclusive: names have 1 to 5 characters.
        const int length = int(random.bounded(1, 6));
        for (int c = 0; c < length; ++c)
            name.append(pool.at(int(random.bounded(pool.size()))));
        texts.append(name);
        if (i % 7 == 0)
            texts.append(name); // the same text twice in a row shares its key
    }
    // Kept in a list because the callback below returns views into it; a view of a temporary made
    // inside the callback would point at freed bytes.
    QList<QByteArray> utf8;
    for (const QString& text : texts)
        utf8.append(text.toUtf8());
    for (const bool ascending : {true, false}) {
        const QList<qsizetype> expected = collatorOrder(texts, ascending);
        const QList<qsizetype> got = textOrder(texts, ascending);
        // Checked first, so that the loop below cannot index past the end of the expected order.
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            ASSERT_EQ(got.at(i), expected.at(i)) << "at " << i << " ascending " << ascending;
        // The same texts in UTF-8.
        const std::vector<qsizetype> fromUtf8 = utf8TextOrder(
            utf8.size(), [&utf8](qsizetype i) { return QByteArrayView(utf8.at(i)); }, ascending);
        ASSERT_EQ(QList<qsizetype>(fromUtf8.begin(), fromUtf8.end()), expected) << "ascending " << ascending;
    }
}

TEST(TextOrderTest, EqualTextsByTheirTieWhateverOrderTheyCameIn)
{
    // Many repeats (and texts equal only to the collation: composed or not), given in an order
    // unrelated to their ties: equal texts come by tie, the rest as the collator sorts them.
    const QStringList pool{QStringLiteral("张三"),
                           QStringLiteral("李四"),
                           QStringLiteral("\u00e1"),
                           QStringLiteral("a\u0301"),
                           QStringLiteral("A"),
                           QStringLiteral("a"),
                           QString(),
                           QStringLiteral("张"),
                           QStringLiteral("a10"),
                           QStringLiteral("a9")};
    QRandomGenerator random(11);
    QStringList texts;
    std::vector<qint64> ties;
    for (int i = 0; i < 2000; ++i) {
        texts.append(pool.at(int(random.bounded(pool.size()))));
        // Ties run from -500000 to 499999, so negative ones are covered too.
        ties.push_back(qint64(random.bounded(1000000)) - 500000);
    }
    // The expected order: by tie first, then a stable sort by the collator's keys.
    QList<qsizetype> byTie(texts.size());
    std::iota(byTie.begin(), byTie.end(), 0);
    // Should two ties be equal, the stable sort leaves those texts in their input order.
    std::stable_sort(byTie.begin(), byTie.end(), [&](qsizetype a, qsizetype b) { return ties[a] < ties[b]; });
    QStringList tieOrdered;
    for (const qsizetype i : byTie)
        tieOrdered.append(texts.at(i));
    // These are positions in the tie-ordered list, not in the original texts. The stable sort by
    // key keeps equal texts in the order of their ties.
    const QList<qsizetype> collated = collatorOrder(tieOrdered, true);

    QList<QByteArray> utf8;
    for (const QString& text : texts)
        utf8.append(text.toUtf8());
    // Both forms get the same ties and no direction, and both are held to the ascending order.
    const std::vector<qsizetype> orders[] = {
        textOrder(
            texts.size(), [&](qsizetype i) { return QStringView(texts.at(i)); }, [&](qsizetype i) { return ties[i]; }),
        utf8TextOrder(
            utf8.size(), [&](qsizetype i) { return QByteArrayView(utf8.at(i)); }, [&](qsizetype i) { return ties[i]; }),
    };
    for (const std::vector<qsizetype>& got : orders) {
        ASSERT_EQ(qsizetype(got.size()), texts.size());
        // Two steps lead back to the input index. For texts a9, 张三, a9 with ties 5, 0, -2, the
        // order by tie is 2, 1, 0 and the collated positions in it are 1, 0, 2, which map to the
        // inputs 1, 2, 0: 张三, then the a9 with tie -2, then the one with 5.
        for (qsizetype i = 0; i < texts.size(); ++i)
            ASSERT_EQ(got[std::size_t(i)], byTie.at(collated.at(i))) << "at " << i;
    }
}
