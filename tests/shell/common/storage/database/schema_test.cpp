/*
 * Checks the databases that come with the program folder, and the tools that build such databases.
 * The first five tests open a temporary folder's databases through DataCycle and compare columns,
 * journal mode, id handling and the rows of VCity. The others call SqlScript, DatabaseBuilder and
 * VCityTable directly on short texts. Much of the VCity part is about AreaID, because the order of
 * the provinces and the place of each city row are both read from it.
 */
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"
#include "tools/qmdbtool/database_builder.h"
#include "tools/qmdbtool/sql_script.h"
#include "tools/qmdbtool/vcity_table.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {

namespace {

struct TableFields
{
    const char* table;
    QStringList fields;
};

QStringList columnsOf(const DataCycle& db, const QString& table)
{
    QStringList columns;
    const DbRows info = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (const QSqlRecord& row : info.rows)
        columns.append(row.value(0).toString());
    return columns;
}

// Cuts at each single space, so two spaces in a row would add an empty field name.
QStringList split(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '));
}

} // namespace

TEST(Schema, EveryDatabaseHasItsTablesWithEveryField)
{
    test::TempProgramFolder folder(true);
    const AppPaths& paths = folder.paths();
    const struct
    {
        QString db;
        QList<TableFields> tables;
    } databases[] = {
        {paths.mainDbPath(),
         {{"Class", split("id mfp mclass")},
          {"Tongxun",
           split("id tname tclass tsex tmobel tqq tcity tdanwei tmail tminzhu tsr tsrtx tfunfo tinfo tphoto tdate")},
          {"Favorite", split("id fname fclass fadd")},
          {"XinXiang", split("id xtext xdate")},
          {"VCity", split("AreaID Province City Area AreaCode PostCode")},
          {"Huakai", split("hmonth hflower hyuyi")},
          {"Jieri", split("jdate jiyuan jname")}}},
        {paths.journalDbPath(),
         {{"Diary", split("id ddate dtianqi dtext")}, {"Article", split("id wtitle wzuozhe wclass wtime wtext")}}},
        {paths.quizDbPath(),
         {{"BaiKe", split("bh bkclass bktm bkrda bkdas bkda1 bkda2 bkda3 bkda4")},
          {"JiaoTong", split("bh jtitle jyes jdas jd1 jd2 jd3 jd4")}}},
    };
    for (const auto& database : databases) {
        const DataCycle db(database.db);
        for (const TableFields& table : database.tables) {
            const QStringList columns = columnsOf(db, QString::fromLatin1(table.table));
            // Compared as sets: a missing column fails and so does an extra one, but the order of
            // the columns is free.
            EXPECT_EQ(QSet<QString>(columns.cbegin(), columns.cend()),
                      QSet<QString>(table.fields.cbegin(), table.fields.cend()))
                << table.table;
        }
        // In "delete" mode SQLite removes the journal after each transaction, so a database at
        // rest is one file. The WAL mode would be stored in the file itself and show up here.
        const DbRows mode = db.query(QStringLiteral("PRAGMA journal_mode"));
        ASSERT_TRUE(mode.ok()) << mode.error.toStdString();
        EXPECT_EQ(mode.rows.value(0).value(0).toString(), QStringLiteral("delete")) << database.db.toStdString();
    }
}

TEST(Schema, TextFieldsKeepLeadingZerosAndIdsAreNeverReused)
{
    test::TempProgramFolder folder(true);
    const DataCycle journal(folder.paths().journalDbPath());
    // Both values look like numbers. In a column with a numeric type SQLite would store "00" as 0,
    // so they come back unchanged only from a text column.
    const DbResult first = journal.insert(
        QStringLiteral("Article"),
        {{QStringLiteral("wclass"), QStringLiteral("00")}, {QStringLiteral("wtime"), QStringLiteral("202601020304")}});
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    const DbRows stored = journal.findById(QStringLiteral("Article"), first.id);
    ASSERT_EQ(stored.rows.size(), 1);
    EXPECT_EQ(stored.rows.first().value(QStringLiteral("wclass")).toString(), QStringLiteral("00"));
    EXPECT_EQ(stored.rows.first().value(QStringLiteral("wtime")).toString(), QStringLiteral("202601020304"));

    // The newest row deleted: the next row still gets a fresh id.
    ASSERT_TRUE(journal.deleteById(QStringLiteral("Article"), first.id).ok());
    // Without AUTOINCREMENT SQLite takes the highest id present plus one. If the deleted row had
    // id 1 and was the only one, the next would get 1 again, and anything that still pointed to
    // the old row would lead to the new one.
    const DbResult second =
        journal.insert(QStringLiteral("Article"), {{QStringLiteral("wtitle"), QStringLiteral("t")}});
    ASSERT_TRUE(second.ok());
    EXPECT_GT(second.id, first.id);
}

TEST(Schema, VCityHasTheThirtyFourProvincesInListOrder)
{
    test::TempProgramFolder folder(true);
    const DataCycle db(folder.paths().mainDbPath());
    // Grouping gives each province once, and the smallest AreaID puts it where its first row
    // stands.
    const DbRows provinces =
        db.query(QStringLiteral("SELECT Province FROM VCity GROUP BY Province ORDER BY min(AreaID)"));
    ASSERT_TRUE(provinces.ok()) << provinces.error.toStdString();
    QStringList names;
    for (const QSqlRecord& row : provinces.rows)
        names.append(row.value(0).toString());
    const QStringList expected{"北京市",           "上海市", "天津市",         "重庆市",         "江西省", "安徽省",
                               "福建省",           "甘肃省", "广东省",         "广西壮族自治区", "贵州省", "海南省",
                               "河北省",           "河南省", "黑龙江省",       "湖北省",         "湖南省", "吉林省",
                               "江苏省",           "辽宁省", "内蒙古自治区",   "宁夏回族自治区", "青海省", "山东省",
                               "山西省",           "陕西省", "四川省",         "云南省",         "浙江省", "西藏自治区",
                               "新疆维吾尔自治区", "台湾省", "香港特别行政区", "澳门特别行政区"};
    EXPECT_EQ(names, expected);
    // The tool's own list has to agree with the rows in the database, so a change to one needs a
    // change to the other.
    EXPECT_EQ(dbtool::VCityTable::provinces(), expected);
}

TEST(Schema, VCityRowsComeCityRowFirstThenItsDistricts)
{
    test::TempProgramFolder folder(true);
    const DataCycle db(folder.paths().mainDbPath());
    const DbRows all = db.query(QStringLiteral("SELECT AreaID, Province, City, Area FROM VCity ORDER BY AreaID"));
    ASSERT_TRUE(all.ok()) << all.error.toStdString();
    ASSERT_GT(all.rows.size(), 3000);

    // AreaIDs run 1..N; every city forms one block that its city row (empty Area) opens.
    QSet<QString> seenCities;
    QString current;
    for (qsizetype i = 0; i < all.rows.size(); ++i) {
        const QSqlRecord& row = all.rows.at(i);
        // i starts at 0, so row 0 must have AreaID 1. ASSERT stops at the first gap, since the
        // rows after it would be off as well.
        ASSERT_EQ(row.value(0).toLongLong(), i + 1);
        // The province is part of the key, so cities of the same name in two provinces count as
        // two.
        const QString city = row.value(1).toString() + QLatin1Char('/') + row.value(2).toString();
        // A new key opens a block: it must not have been seen before, and its Area must be empty.
        // For 南昌市 the first row has no Area and opens the block; the next has 东湖区, keeps the same
        // key and goes to the else branch, where an empty Area would be a second city row.
        if (city != current) {
            EXPECT_FALSE(seenCities.contains(city)) << "split city " << city.toStdString();
            EXPECT_TRUE(row.value(3).toString().isEmpty()) << "no city row first for " << city.toStdString();
            seenCities.insert(city);
            current = city;
        } else {
            EXPECT_FALSE(row.value(3).toString().isEmpty()) << "second city row for " << city.toStdString();
        }
    }

    const DbRows jiangxi = db.query(QStringLiteral("SELECT City, Area FROM VCity WHERE Province = ? ORDER BY AreaID"),
                                    {QStringLiteral("江西省")});
    ASSERT_GE(jiangxi.rows.size(), 3);
    EXPECT_EQ(jiangxi.rows.at(0).value(0).toString(), QStringLiteral("南昌市"));
    EXPECT_EQ(jiangxi.rows.at(0).value(1).toString(), QString());
    EXPECT_EQ(jiangxi.rows.at(1).value(0).toString(), QStringLiteral("南昌市"));
    EXPECT_EQ(jiangxi.rows.at(1).value(1).toString(), QStringLiteral("东湖区"));
}

TEST(Schema, VCityKnownCodes)
{
    test::TempProgramFolder folder(true);
    const DataCycle db(folder.paths().mainDbPath());
    // The codes are kept as text, because 010 or 0791 would lose its leading zero as a number.
    const struct
    {
        const char* city;
        const char* areaCode;
        const char* postCode;
    } cases[] = {
        {"北京市", "010", "100000"},
        {"南昌市", "0791", "330000"},
        {"深圳市", "0755", "518000"},
        {"开封市", "0378", "475000"}, // the primary source's code, not the alternative 0371
    };
    for (const auto& c : cases) {
        // The empty Area picks the city row alone; without that condition the districts of the
        // city would come too and the check for one row would fail.
        const DbRows rows = db.query(
            QStringLiteral("SELECT AreaCode, PostCode FROM VCity WHERE City = ? AND Area = '' ORDER BY AreaID"),
            {QString::fromUtf8(c.city)});
        ASSERT_EQ(rows.rows.size(), 1) << c.city;
        EXPECT_EQ(rows.rows.first().value(0).toString(), QString::fromLatin1(c.areaCode)) << c.city;
        EXPECT_EQ(rows.rows.first().value(1).toString(), QString::fromLatin1(c.postCode)) << c.city;
    }
}

TEST(Schema, ScriptsSplitOnlyAtStatementEnds)
{
    // A semicolon ends a statement only outside comments and quotes. The script hides some in a
    // line comment, in single quotes next to a doubled quote, in a block comment and in double
    // quotes, and its last INSERT has none at all.
    const QString script = QStringLiteral("-- comment; still a comment\n"
                                          "CREATE TABLE t (x TEXT);\n"
                                          "INSERT INTO t VALUES ('{\\rtf1{\\fonttbl{\\f0 宋体;}}it''s;}');\n"
                                          "/* a ; in a block */ INSERT INTO \"t\" VALUES (\"a;b\");\n"
                                          "INSERT INTO [t] VALUES ('--;')\n"
                                          "-- trailing comment;\n");
    const QStringList statements = dbtool::SqlScript::statements(script);
    // The INSERT without a semicolon still counts, and the comment after it does not become a
    // fifth statement.
    ASSERT_EQ(statements.size(), 4);
    // Comments may stay attached to a statement, so the first is checked by its end and the last
    // by its start.
    EXPECT_TRUE(statements.at(0).endsWith(QStringLiteral("CREATE TABLE t (x TEXT)")));
    EXPECT_EQ(statements.at(1), QStringLiteral("INSERT INTO t VALUES ('{\\rtf1{\\fonttbl{\\f0 宋体;}}it''s;}')"));
    EXPECT_EQ(statements.at(2), QStringLiteral("/* a ; in a block */ INSERT INTO \"t\" VALUES (\"a;b\")"));
    EXPECT_TRUE(statements.at(3).startsWith(QStringLiteral("INSERT INTO [t] VALUES ('--;')")));
}

// A build that fails leaves the database of the last good build as it was, and no half file.
TEST(Schema, FailedBuildKeepsThePreviousDatabase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Uses EXPECT because a gtest ASSERT returns without a value, which a lambda that returns a
    // name can't do. The file is closed when the lambda ends, before the builder reads it.
    auto write = [&](const QString& name, const QString& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    };
    dbtool::DatabaseBuilder::Inputs inputs;
    // The folder "out" does not exist yet, so the builder has to create it.
    inputs.outputPath = dir.filePath(QStringLiteral("out/test.dll"));
    inputs.schemaPath = write(QStringLiteral("schema.sql"),
                              QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, x TEXT);"));
    inputs.seedPaths = {write(QStringLiteral("t.sql"),
                              QStringLiteral("INSERT INTO t (x) VALUES ('a;b'); INSERT INTO t (x) VALUES ('00');"))};
    // build() returns the text of the error, so an empty text means success.
    ASSERT_EQ(dbtool::DatabaseBuilder::build(inputs), QString());
    const DbRows built = DataCycle(inputs.outputPath).query(QStringLiteral("SELECT x FROM t ORDER BY id"));
    ASSERT_EQ(built.rows.size(), 2);
    EXPECT_EQ(built.rows.at(0).value(0).toString(), QStringLiteral("a;b"));
    EXPECT_EQ(built.rows.at(1).value(0).toString(), QStringLiteral("00"));

    QFile output(inputs.outputPath);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    const QByteArray good = output.readAll();
    // Closed so that the second open starts at the beginning of whatever file then stands at this
    // path.
    output.close();
    // The first INSERT of this file works and the second names a missing table, so the build
    // breaks off when rows have already gone in. Those rows must not show up in the finished
    // database.
    inputs.seedPaths.append(write(QStringLiteral("t.broken.sql"),
                                  QStringLiteral("INSERT INTO t (x) VALUES ('c'); INSERT INTO nowhere VALUES (1);")));
    const QString error = dbtool::DatabaseBuilder::build(inputs);
    EXPECT_TRUE(error.contains(QStringLiteral("t.broken.sql"))) << error.toStdString();
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_EQ(output.readAll(), good);
    // test.dll has to be the only file left: a temporary database or a journal from the failed
    // build would show up here.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files),
              QStringList{QStringLiteral("test.dll")});
}

TEST(Schema, AreaTableRefusesUnknownProvinces)
{
    QString error;
    // The row says 北京 where the list of provinces has 北京市. The short name is not completed: the
    // whole text is refused, and the error names the province.
    const auto rows = dbtool::VCityTable::fromCsvText(
        QStringLiteral(
            "province,city,district,level,admin_code,area_code,post_code\n北京,北京市,,city,110100,010,100000\n"),
        &error);
    EXPECT_FALSE(rows.has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("北京"))) << error.toStdString();
}

} // namespace qm
