#include "lookups/city_search.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <gtest/gtest.h>

namespace qm::lookups {

namespace {

class CitySearchTest : public ::testing::Test
{
protected:
    test::TempProgramFolder folder{true};
    QString dbPath = folder.paths().mainDbPath();
    CitySearch search{dbPath};

    // The same rows through a differently written query: AreaIDs of the rows whose `field`
    // holds `text` (instr is a plain substring test).
    QList<qint64> idsWhere(const QString& condition, const QVariantList& binds) const
    {
        QList<qint64> ids;
        const DbRows rows = DataCycle(dbPath).query(
            QStringLiteral("SELECT AreaID FROM VCity WHERE ") + condition + QStringLiteral(" ORDER BY AreaID"), binds);
        for (const auto& r : rows.rows)
            ids.append(r.value(0).toLongLong());
        return ids;
    }
    QList<CityRow> rowsOf(const QList<qint64>& ids) const
    {
        QList<CityRow> rows;
        for (const qint64 id : ids) {
            const DbRows r = DataCycle(dbPath).query(
                QStringLiteral("SELECT Province, City, Area, AreaCode, PostCode FROM VCity WHERE AreaID = ?"), {id});
            const auto& rec = r.rows.value(0);
            rows.append({rec.value(0).toString(),
                         rec.value(1).toString(),
                         rec.value(2).toString(),
                         rec.value(3).toString(),
                         rec.value(4).toString()});
        }
        return rows;
    }
    void addRow(const QVariantList& values) const
    {
        ASSERT_TRUE(DataCycle(dbPath)
                        .exec(QStringLiteral("INSERT INTO VCity (AreaID, Province, City, Area, AreaCode, PostCode) "
                                             "VALUES ((SELECT max(AreaID) + 1 FROM VCity), ?, ?, ?, ?, ?)"),
                              values)
                        .ok());
    }
};

} // namespace

TEST(CitySearchLists, ProvincesKindsAndColumns)
{
    ASSERT_EQ(CitySearch::provinces().size(), 34);
    EXPECT_EQ(CitySearch::provinces().at(CitySearch::kDefaultProvince), QStringLiteral("江西省"));
    EXPECT_EQ(CitySearch::provinces().first(), QStringLiteral("北京市"));
    EXPECT_EQ(CitySearch::provinces().last(), QStringLiteral("澳门特别行政区"));
    EXPECT_EQ(CitySearch::kinds(), (QStringList{QStringLiteral("城市区域"), QStringLiteral("电话区号")}));

    QStringList headings;
    int width = 0;
    for (const auto& c : CitySearch::columns()) {
        headings.append(c.heading);
        width += c.width;
    }
    EXPECT_EQ(headings.join(u','), QStringLiteral("省份,城市,地区,区号,邮编"));
    EXPECT_EQ(width, 420); // fits the 438-pixel list with its scroll bar

    EXPECT_EQ(CitySearch::typedKind(0), CitySearch::Kind::CityOrArea);
    EXPECT_EQ(CitySearch::typedKind(1), CitySearch::Kind::AreaCode);
}

// Only the page's button searches; only the exactly empty text is refused.
TEST(CitySearchLists, SearchButtonSteps)
{
    EXPECT_EQ(CitySearch::stepFor(0, QString()), CitySearch::Step::AskForText);
    EXPECT_EQ(CitySearch::stepFor(0, QStringLiteral("")), CitySearch::Step::AskForText);
    EXPECT_EQ(CitySearch::stepFor(0, QStringLiteral(" ")), CitySearch::Step::Run);
    EXPECT_EQ(CitySearch::stepFor(0, QStringLiteral("南昌")), CitySearch::Step::Run);
    EXPECT_EQ(CitySearch::stepFor(1, QStringLiteral("南昌")), CitySearch::Step::Nothing);
    EXPECT_EQ(CitySearch::stepFor(-1, QString()), CitySearch::Step::Nothing);
    EXPECT_EQ(CitySearch::emptyTextMessage(), QStringLiteral("请输入要搜索的内容！"));
}

TEST_F(CitySearchTest, OpeningViewListsJiangxiInAreaOrder)
{
    const auto rows =
        search.query(CitySearch::Kind::Province, CitySearch::provinces().at(CitySearch::kDefaultProvince));
    ASSERT_EQ(rows.size(), 111);
    EXPECT_EQ(rows, rowsOf(idsWhere(QStringLiteral("instr(Province, ?) > 0"), {QStringLiteral("江西省")})));
    EXPECT_EQ(rows.first().city, QStringLiteral("南昌市"));
    EXPECT_TRUE(rows.first().area.isEmpty()); // the city's own row comes before its districts
    EXPECT_EQ(rows.first().areaCode, QStringLiteral("0791"));
    EXPECT_EQ(rows.first().postCode, QStringLiteral("330000"));
}

TEST_F(CitySearchTest, EveryProvinceChoiceListsItsOwnRows)
{
    qsizetype total = 0;
    for (const QString& province : CitySearch::provinces()) {
        const auto rows = search.query(CitySearch::Kind::Province, province);
        EXPECT_FALSE(rows.isEmpty()) << province.toStdString();
        for (const auto& row : rows)
            ASSERT_EQ(row.province, province);
        total += rows.size();
    }
    EXPECT_EQ(total, 3746);
}

TEST_F(CitySearchTest, TypedSearchesMatchInsideTheirFieldsOnly)
{
    const struct
    {
        CitySearch::Kind kind;
        const char* text;
        const char* condition; // the same search written with instr
        qsizetype atLeast;
    } cases[] = {
        {CitySearch::Kind::AreaCode, "010", "instr(AreaCode, ?) > 0", 17},
        {CitySearch::Kind::AreaCode, "79", "instr(AreaCode, ?) > 0", 50}, // 0791 … 0799 and 0379 …
        {CitySearch::Kind::CityOrArea, "南", "instr(City, ?) > 0 OR instr(Area, ?) > 0", 353},
        {CitySearch::Kind::CityOrArea, "南昌县", "instr(City, ?) > 0 OR instr(Area, ?) > 0", 1},
        {CitySearch::Kind::CityOrArea, "330000", "0", 0}, // post codes are never searched
        {CitySearch::Kind::AreaCode, "330000", "0", 0},
        {CitySearch::Kind::AreaCode, "南昌", "0", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto rows = search.query(c.kind, text);
        EXPECT_GE(rows.size(), c.atLeast) << c.text;
        const QString condition = QString::fromLatin1(c.condition);
        EXPECT_EQ(rows, rowsOf(idsWhere(condition, QVariantList(condition.count(u'?'), text)))) << c.text;
    }
    // 79 sits inside longer codes, not only at their end.
    const auto inside = search.query(CitySearch::Kind::AreaCode, QStringLiteral("79"));
    EXPECT_TRUE(std::any_of(
        inside.begin(), inside.end(), [](const CityRow& r) { return r.areaCode == QStringLiteral("0791"); }));
    EXPECT_TRUE(std::any_of(
        inside.begin(), inside.end(), [](const CityRow& r) { return r.areaCode == QStringLiteral("0379"); }));
    // A district-only match: the city's name does not hold the text.
    const auto district = search.query(CitySearch::Kind::CityOrArea, QStringLiteral("南昌县"));
    ASSERT_EQ(district.size(), 1);
    EXPECT_EQ(district.first().city, QStringLiteral("南昌市"));
    EXPECT_EQ(district.first().area, QStringLiteral("南昌县"));
}

// Pattern and quote characters are plain text; spaces are kept; a null field is an empty cell.
TEST_F(CitySearchTest, TextIsMatchedExactlyAsTyped)
{
    addRow({QStringLiteral("测试省"),
            QStringLiteral("a'b\"c%d_e*f?g#h[i\\j"),
            QStringLiteral("南 昌"),
            QVariant(),
            QVariant()});
    const struct
    {
        const char* text;
        qsizetype matches; // -1: the row added is not among them
    } cases[] = {
        {"'", 1},
        {"\"", 1},
        {"%", 1},
        {"_", 1},
        {"*", 1},
        {"?", 1},
        {"#", 1},
        {"[", 1},
        {"\\", 1},
        {"%d_", 1},
        {"' OR '1'='1", 0},
        {"%%", 0},
        {"__", 0},
        {"[a-z]", 0},
        {"南 昌", 1},
        {" 南 昌", 0},
        {" ", 1},
    };
    for (const auto& c : cases) {
        const auto rows = search.query(CitySearch::Kind::CityOrArea, QString::fromUtf8(c.text));
        ASSERT_EQ(rows.size(), c.matches) << c.text;
        if (c.matches == 1) {
            EXPECT_EQ(rows.first().province, QStringLiteral("测试省")) << c.text;
            EXPECT_TRUE(rows.first().areaCode.isEmpty());
            EXPECT_TRUE(rows.first().postCode.isEmpty());
        }
    }
    EXPECT_EQ(search.query(CitySearch::Kind::AreaCode, QStringLiteral("%")).size(), 0);
}

// A main database that cannot be read gives no rows and says why, in the failure box's words: a
// file of zero bytes (SQLite takes it for an empty database) or one without the table as much as
// a missing file or one that is no database. None of them is created or changed.
TEST_F(CitySearchTest, AnUnreadableDatabaseGivesNoRowsAndSaysWhy)
{
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QString noTable = folder.path() + QStringLiteral("/no_table.dll");
    ASSERT_TRUE(QFile::copy(dbPath, noTable));
    ASSERT_TRUE(DataCycle(noTable).exec(QStringLiteral("DROP TABLE VCity")).ok());
    const QString empty = folder.path() + QStringLiteral("/empty.dll");
    write(empty, {});
    const QString junk = folder.path() + QStringLiteral("/junk.dll");
    write(junk, QByteArray(4096, 'x'));
    const QString missing = folder.path() + QStringLiteral("/none.dll");
    const struct
    {
        const QString& path;
        const char16_t* why;
    } cases[] = {
        {empty, u"数据库出错（错误码 1）"},
        {noTable, u"数据库出错（错误码 1）"},
        {junk, u"不是有效的数据库文件"},
        {missing, u"文件不存在"},
    };
    for (const auto& c : cases) {
        const qint64 size = QFileInfo(c.path).size();
        QString failure;
        EXPECT_TRUE(CitySearch(c.path).query(CitySearch::Kind::Province, QStringLiteral("江西省"), &failure).isEmpty());
        EXPECT_EQ(failure.toStdString(),
                  QStringLiteral("无法读取主数据库“%1”：%2").arg(c.path, QString::fromUtf16(c.why)).toStdString());
        EXPECT_EQ(QFileInfo(c.path).size(), size) << c.path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(missing));

    QString failure;
    EXPECT_FALSE(search.query(CitySearch::Kind::Province, QStringLiteral("江西省"), &failure).isEmpty());
    EXPECT_TRUE(failure.isEmpty());
}

} // namespace qm::lookups
