#include "calendar_control/engine/lunar_calendar.h"
#include "lookups/xin_xiang_seed.h"
#include "lookups/xin_xiang_text.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qm::lookups {

namespace {

QString seedDir()
{
    return test::sourceDir() + QStringLiteral("/assets/db/seed");
}

int visibleLength(const QString& text)
{
    int n = 0;
    for (const QChar c : text)
        n += c.isSpace() ? 0 : 1;
    return n;
}

// The headings ("# …" lines) and the paragraphs under each heading of one readable source.
struct SourceText
{
    QStringList headings;
    QHash<QString, QStringList> paragraphs;
};

SourceText readSource(int id)
{
    QFile file(seedDir() + QStringLiteral("/xinxiang/") + XinXiangSeed::sourceName(id));
    SourceText source;
    if (!file.open(QIODevice::ReadOnly))
        return source;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("# ")))
            source.headings.append(line.mid(2));
        else if (!line.isEmpty() && !source.headings.isEmpty())
            source.paragraphs[source.headings.last()].append(line);
    }
    return source;
}

// 春节: the first day of the first lunar month that starts in Gregorian `year`.
QDate springFestival(int year)
{
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
        const auto lunar = selvane::SolarToLunarDate(day);
        if (lunar && lunar->month == 1 && lunar->day == 1 && !lunar->leap)
            return day;
    }
    return {};
}

} // namespace

// The committed seed is exactly what the tool makes of the readable sources.
TEST(XinXiangSeed, CommittedSeedMatchesTheSources)
{
    QString error;
    const QString built = XinXiangSeed::build(seedDir() + QStringLiteral("/xinxiang"), &error);
    ASSERT_FALSE(built.isEmpty()) << error.toStdString();
    QFile committed(seedDir() + QStringLiteral("/XinXiang.signs.sql"));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(committed.readAll()) == built)
        << "run: xinxiangseed assets/db/seed/xinxiang assets/db/seed/XinXiang.signs.sql";

    EXPECT_TRUE(XinXiangSeed::build(seedDir() + QStringLiteral("/none"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(XinXiangSeed, HeadingsAreBoldAndColouredParagraphsPlain)
{
    QTextDocument doc;
    rich_text::readRtf(XinXiangSeed::rtfOf(QStringLiteral("# 标题\n\n正文'一\n")), doc);
    ASSERT_EQ(doc.blockCount(), 2);
    const QTextCharFormat heading = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(doc.begin().text(), QStringLiteral("标题"));
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.foreground().color(), QColor(0, 96, 160));
    const QTextCharFormat body = doc.begin().next().begin().fragment().charFormat();
    EXPECT_EQ(doc.begin().next().text(), QStringLiteral("正文'一"));
    EXPECT_NE(body.fontWeight(), QFont::Bold);
}

// The 24 shipped rows, read back from the built database through the RTF reader.
TEST(XinXiangSeed, ShippedRowsHaveTheirLengthsDatesAndYears)
{
    test::TempProgramFolder folder{true};
    const XinXiangStore store(folder.paths().mainDbPath());
    const QRegularExpression year(QStringLiteral("(\\d{4})年"));
    const QRegularExpression monthDay(QStringLiteral("(\\d{1,2})月(\\d{1,2})日"));
    QStringList firstHeadings;
    int total = 0;
    for (int id = 1; id <= XinXiangSeed::kRows; ++id) {
        const XinXiangText row = store.load(id);
        ASSERT_TRUE(row.caption.has_value()) << id;
        EXPECT_TRUE(row.text.startsWith(QLatin1String("{\\rtf"))) << id;
        QTextDocument doc;
        XinXiangStore::show(row.text, doc);
        const QString text = doc.toPlainText();
        const int length = visibleLength(text);
        EXPECT_GE(length, 500) << id;
        EXPECT_LE(length, 900) << id;
        total += length;
        const bool sign = id <= 12;
        firstHeadings.append(doc.begin().text());

        if (sign) {
            const auto& range = selvane::StarSigns().at(std::size_t(id - 1));
            EXPECT_EQ(*row.caption, signDateRange(id - 1)) << id;
            // The dates section states the engine's range.
            auto m = monthDay.globalMatch(doc.begin().next().text());
            QStringList days;
            while (m.hasNext()) {
                const auto match = m.next();
                days.append(QStringLiteral("%1%2")
                                .arg(match.captured(1).toInt(), 2, 10, QLatin1Char('0'))
                                .arg(match.captured(2).toInt(), 2, 10, QLatin1Char('0')));
            }
            EXPECT_EQ(days, (QStringList{range.from, range.to})) << id;
            EXPECT_TRUE(year.match(text).hasMatch() == false) << id;
        } else {
            const QString animal = animalLabel(id - 13).right(1);
            EXPECT_EQ(*row.caption, animalYears(id - 13)) << id;
            for (const QString& y : row.caption->split(u',')) {
                EXPECT_EQ(selvane::ZodiacAnimalOf(y.left(4).toInt()), animal) << id;
                EXPECT_TRUE(text.contains(y)) << id;
            }
            // Every year the text states belongs to the animal.
            auto m = year.globalMatch(text);
            int years = 0;
            while (m.hasNext()) {
                EXPECT_EQ(selvane::ZodiacAnimalOf(m.next().captured(1).toInt()), animal) << id;
                ++years;
            }
            EXPECT_GE(years, 2) << id;
            EXPECT_TRUE(text.contains(QStringLiteral("春节"))) << id;
            EXPECT_TRUE(text.contains(QStringLiteral("立春"))) << id;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("没有科学依据"))) << id; // folk belief is marked
    }
    EXPECT_EQ(firstHeadings.count(QStringLiteral("日期")), 12);
    EXPECT_EQ(firstHeadings.count(QStringLiteral("年份")), 12);
    EXPECT_GE(total, 16000); // about 17,000 in all
    EXPECT_LE(total, 18500);
}

// Every sign text has the same headed sections, and so has every animal text.
TEST(XinXiangSeed, EachKindHasTheSameSections)
{
    const QStringList signs = readSource(XinXiangStore::kFirstSign).headings;
    const QStringList animals = readSource(XinXiangStore::kFirstAnimal).headings;
    EXPECT_EQ(signs.size(), 6);
    EXPECT_EQ(animals.size(), 5);
    for (int id = 1; id <= XinXiangSeed::kRows; ++id)
        EXPECT_EQ(readSource(id).headings, id < XinXiangStore::kFirstAnimal ? signs : animals) << id;
}

// A sign's dates section names the solar term that opens the sign and says the boundary moves
// by a day or two: over the engine's years the term falls within two days of the table's date.
TEST(XinXiangSeed, SignsOpenOnTheTermTheyName)
{
    const QStringList terms = selvane::SolarTermNames();
    for (int sign = 0; sign < 12; ++sign) {
        const QString dates =
            readSource(XinXiangStore::kFirstSign + sign).paragraphs.value(QStringLiteral("日期")).join(u' ');
        EXPECT_TRUE(dates.contains(QStringLiteral("一两天"))) << sign;
        QList<int> named;
        for (int n = 1; n <= 24; ++n) {
            if (dates.contains(terms.at(n - 1)))
                named.append(n);
        }
        ASSERT_EQ(named.size(), 1) << sign;
        const QString from = selvane::StarSigns().at(std::size_t(sign)).from;
        int farthest = 0;
        for (int year = 1901; year <= 2100; ++year) {
            const QDate table(year, from.left(2).toInt(), from.right(2).toInt());
            farthest = std::max(farthest, int(std::abs(table.daysTo(selvane::SolarTermDate(year, named.first())))));
        }
        EXPECT_GE(farthest, 1) << sign;
        EXPECT_LE(farthest, 2) << sign;
    }
}

// The animal texts place 春节 between late January and mid February, 立春 in early February, and
// the two at most about half a month apart; the engine agrees for every year it converts.
TEST(XinXiangSeed, SpringFestivalAndStartOfSpringStayInTheStatedWindows)
{
    for (int id = XinXiangStore::kFirstAnimal; id <= XinXiangStore::kLastAnimal; ++id) {
        const QString years = readSource(id).paragraphs.value(QStringLiteral("年份")).join(u' ');
        EXPECT_TRUE(years.contains(QStringLiteral("1月下旬到2月中旬"))) << id;
        EXPECT_TRUE(years.contains(QStringLiteral("立春总在2月上旬"))) << id;
    }
    ASSERT_EQ(selvane::SolarTermNames().at(2), QStringLiteral("立春"));
    int widest = 0;
    for (int year = 1901; year <= 2100; ++year) {
        const QDate newYear = springFestival(year);
        EXPECT_TRUE(newYear >= QDate(year, 1, 21) && newYear <= QDate(year, 2, 20)) << year;
        const QDate spring = selvane::SolarTermDate(year, 3);
        EXPECT_TRUE(spring >= QDate(year, 2, 1) && spring <= QDate(year, 2, 10)) << year;
        widest = std::max(widest, int(std::abs(newYear.daysTo(spring))));
    }
    EXPECT_LE(widest, 16) << "half a month or so";
}

} // namespace qm::lookups
