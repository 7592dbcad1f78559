/*
 * Runs DataCycle against the main database of a temporary program folder and pins down what its
 * callers may count on: edits by id, batches kept whole or not at all, interrupts, row-by-row
 * reads, errors for bad files and plain-text searches. The tests write through insert, insertAll,
 * saveByMode or exec, read back through query, findById or forEachRow, and judge by ok(),
 * cancelled, rowsAffected and the rows themselves. Several also look at the connection names Qt
 * keeps for the whole process, because a call has to leave no connection behind, even when it
 * fails or is interrupted. The last test reads Class rows through GroupRef, which turns a stored
 * field into a group name.
 */
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/data_group_ref.h"
#include "shell/common/storage/database/db_interrupt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QSqlDatabase>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

using qm::test::contentOf;

namespace qm {

namespace {

class DataCycleTest : public ::testing::Test
{
protected:
    // Declared before mainDb because members are initialised in order of declaration: mainDb takes
    // its path from here, and it is also destroyed before the folder.
    test::TempProgramFolder folder{true};
    DataCycle mainDb{folder.paths().mainDbPath()};

    // Gives -1 when the query fails, so that a table that can't be read is not taken for an empty
    // one, which gives 0. The table name is joined into the SQL as it stands, since SQL can't bind
    // a name as a parameter.
    qint64 count(const QString& table) const
    {
        const DbRows rows = mainDb.query(QStringLiteral("SELECT count(*) FROM ") + table);
        return rows.ok() ? rows.rows.value(0).value(0).toLongLong() : -1;
    }
};

} // namespace

TEST_F(DataCycleTest, RowsAreAddedFoundEditedAndDeletedById)
{
    const QString table = QStringLiteral("Favorite");
    // Mode 0 adds a row. The id passed with it is 0, and the id of the new row comes back in
    // added.id.
    const DbResult added = mainDb.saveByMode(table,
                                             0,
                                             0,
                                             {{QStringLiteral("fname"), QStringLiteral("站点")},
                                              {QStringLiteral("fclass"), QStringLiteral("0")},
                                              {QStringLiteral("fadd"), QStringLiteral("http://a.example")}});
    ASSERT_TRUE(added.ok()) << added.error.toStdString();
    EXPECT_GT(added.id, 0);
    // The second row is the control: the edit and the delete of the first one must leave it alone.
    const DbResult other = mainDb.insert(table, {{QStringLiteral("fname"), QStringLiteral("other")}});
    ASSERT_TRUE(other.ok());

    // Mode 1 edits the row with the given id. Only fclass is passed, so it goes from 0 to 3 while
    // fname has to keep its old text.
    const DbResult edited = mainDb.saveByMode(table, 1, added.id, {{QStringLiteral("fclass"), QStringLiteral("3")}});
    EXPECT_TRUE(edited.ok());
    EXPECT_EQ(edited.rowsAffected, 1);
    const DbRows found = mainDb.findById(table, added.id);
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows.first().value(QStringLiteral("fname")).toString(), QStringLiteral("站点"));
    EXPECT_EQ(found.rows.first().value(QStringLiteral("fclass")).toString(), QStringLiteral("3"));

    // An id that no row has changes nothing, whatever the operation.
    EXPECT_EQ(mainDb.saveByMode(table, 1, 9999, {{QStringLiteral("fname"), QStringLiteral("x")}}).rowsAffected, 0);
    EXPECT_EQ(mainDb.deleteById(table, 9999).rowsAffected, 0);
    EXPECT_TRUE(mainDb.findById(table, 0).rows.isEmpty());
    EXPECT_EQ(count(table), 2);

    const DbResult deleted = mainDb.deleteById(table, added.id);
    EXPECT_EQ(deleted.rowsAffected, 1);
    EXPECT_TRUE(mainDb.findById(table, added.id).rows.isEmpty());
    EXPECT_EQ(mainDb.findById(table, other.id).rows.size(), 1);
}

// In SQL nothing equals NULL, so "fname = ?" finds the row only if the null text is turned into
// empty text both when it is stored and when it is bound for the search. The insert does not name
// fclass, which stays NULL: the conversion is for given values, not for fields left out.
TEST_F(DataCycleTest, NullTextIsStoredAsEmptyText)
{
    const DbResult added = mainDb.insert(QStringLiteral("Favorite"), {{QStringLiteral("fname"), QString()}});
    ASSERT_TRUE(added.ok());
    const DbRows rows =
        mainDb.query(QStringLiteral("SELECT id FROM Favorite WHERE fname = ? AND fclass IS NULL"), {QString()});
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows.first().value(0).toLongLong(), added.id);
}

TEST_F(DataCycleTest, InsertAllAddsEveryRowOrNone)
{
    const QString table = QStringLiteral("Favorite");
    // An empty id lets SQLite choose one, a number forces it. Both forms name the same two fields,
    // as insertAll demands of the rows of a batch.
    const auto row = [](const QVariant& id, const QString& name) {
        return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("fname"), name}};
    };
    const DbResult added = mainDb.insertAll(table, {row({}, QStringLiteral("甲")), row({}, QStringLiteral("乙"))});
    ASSERT_TRUE(added.ok()) << added.error.toStdString();
    EXPECT_EQ(added.rowsAffected, 2);
    // The id returned for a batch is that of its last row, so it leads to 乙 and not to 甲.
    EXPECT_EQ(mainDb.findById(table, added.id).rows.value(0).value(QStringLiteral("fname")).toString(),
              QStringLiteral("乙"));

    // The third row takes an id that is taken: the two before it are not kept either.
    const DbResult refused = mainDb.insertAll(
        table, {row(1000, QStringLiteral("丙")), row(1001, QStringLiteral("丁")), row(added.id, QStringLiteral("戊"))});
    EXPECT_FALSE(refused.ok());
    // rowsAffected tells what was kept: 0, although ids 1000 and 1001 were free and only the third
    // row collided.
    EXPECT_EQ(refused.rowsAffected, 0);
    EXPECT_EQ(count(table), 2);
    // The refused batch has to close its connection too; one left open could go on holding a lock
    // on the file.
    EXPECT_FALSE(DataCycle::hasOpenConnection(mainDb.path()));

    // Rows must all name the same fields.
    EXPECT_FALSE(mainDb.insertAll(table, {row({}, QStringLiteral("己")), {{QStringLiteral("fname"), QString()}}}).ok());
    // The second row names only fname where the first names id and fname. The first row would fit
    // by itself, but it is not kept either.
    EXPECT_EQ(count(table), 2);
}

// Another thread ends a statement that would run for ever, and every later operation of the
// cycle, without waiting for either.
TEST_F(DataCycleTest, InterruptEndsTheRunningStatementFromAnotherThread)
{
    DbInterrupt interrupt;
    const DataCycle db(mainDb.path(), interrupt);
    // Shows that the cycle works while nobody has interrupted it, so the failures further down
    // come from the interrupt.
    ASSERT_TRUE(db.query(QStringLiteral("SELECT 1")).ok());

    // The wait lets the query below get going. Should the interrupt come earlier on a slow
    // machine, the query is cancelled all the same, so the result does not hang on the timing.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        interrupt.interrupt();
    });
    // The recursion has no limit, so count(*) never gets to its first row. The interrupt has to
    // break into a step that is still running; a look at a flag between rows would come too late.
    const DbRows endless = db.query(
        QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k) SELECT count(*) FROM k"));
    // Joined before the checks: a std::thread destroyed while still joinable ends the process, and
    // the lambda uses interrupt by reference.
    stopper.join();

    EXPECT_FALSE(endless.ok());
    EXPECT_TRUE(endless.cancelled);
    EXPECT_TRUE(interrupt.interrupted());
    // An interrupt is not used up by the statement it ends. It stays set, and the next call on the
    // same cycle fails as well.
    EXPECT_FALSE(db.query(QStringLiteral("SELECT 1")).ok());
    EXPECT_TRUE(mainDb.query(QStringLiteral("SELECT 1")).ok()) << "other cycles go on";
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

// Wherever an interrupt lands, the work ends at once, cancelled, not failed: before the cycle
// attaches, between the last look at the flag and SQLite's start of the statement (where SQLite
// alone would forget it, as it forgets an interrupt while no statement runs), or in the row loop.
TEST_F(DataCycleTest, AnInterruptEndsTheWorkWhereverItLands)
{
    // Six rows are more than any case below hands over, so an interrupt that gets lost shows up as
    // a wrong count of rows.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(mainDb.insert(QStringLiteral("Class"), {{QStringLiteral("mclass"), QString::number(i)}}).ok());
    // One step: the whole check, or a count that takes a while, before the first row comes.
    const QString check = QStringLiteral("PRAGMA quick_check");
    // The limit of 200000 keeps this finite: if the interrupt were forgotten, the count would end
    // by itself and the case would fail instead of hanging.
    const QString counting = QStringLiteral(
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 200000) SELECT count(*) FROM k");
    const QString rows = QStringLiteral("SELECT mclass FROM Class");
    // A case uses either atStep or atRow. In the last one, atStep is -1 so that it matches neither
    // the step counter, which starts at 1, nor the test for 0 before the call; the interrupt then
    // comes from the row callback alone.
    const struct
    {
        const char* where;
        const QString& sql;
        int atStep; // the interrupt comes as step `atStep` is about to be taken (0: before the call)
        int atRow; // or once row `atRow` was handed over (0: never)
        int handed; // rows handed over before the work ended
    } cases[] = {
        {"before the call", rows, 0, 0, 0},
        {"before the check starts", check, 1, 0, 0},
        {"before the count starts", counting, 1, 0, 0},
        {"before the second step", rows, 2, 0, 1},
        {"in the row loop", rows, -1, 3, 3},
    };
    for (const auto& c : cases) {
        // A new interrupt for each case, since one that has been set stays set.
        DbInterrupt interrupt;
        int steps = 0;
        // Runs just before a step is taken. With atStep 2, the first call makes steps 1 and row
        // one is handed over; the second makes steps 2 and interrupts, so row two does not come
        // and handed stays 1.
        interrupt.setBeforeStep([&] {
            if (++steps == c.atStep)
                interrupt.interrupt();
        });
        if (c.atStep == 0)
            interrupt.interrupt();
        int handed = 0;
        // The callback returns true each time, so an early end can't come from the callback asking
        // to stop.
        const DbResult result = DataCycle(mainDb.path(), interrupt).forEachRow(c.sql, {}, [&](const DbRow&) {
            if (++handed == c.atRow)
                interrupt.interrupt();
            return true;
        });
        EXPECT_TRUE(result.cancelled) << c.where;
        EXPECT_FALSE(result.ok()) << c.where;
        EXPECT_EQ(handed, c.handed) << c.where;
        // The step that was interrupted is counted too, so steps equals atStep when that is above
        // 0. Otherwise each row took one step: 3 in the row loop, 0 when the interrupt came before
        // the call.
        EXPECT_EQ(steps, c.atStep > 0 ? c.atStep : c.atRow) << c.where << ": no step after the interrupt";
    }
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());

    // The rows read into memory and the check's query alike.
    for (const QString& sql : {check, rows}) {
        DbInterrupt interrupt;
        interrupt.setBeforeStep([&] { interrupt.interrupt(); });
        const DbRows read = DataCycle(mainDb.path(), interrupt).query(sql);
        EXPECT_TRUE(read.cancelled) << sql.toStdString();
        // A cancelled query hands back no rows.
        EXPECT_TRUE(read.rows.isEmpty()) << sql.toStdString();
    }
    // An operation that ends on its own before the interrupt keeps its result.
    DbInterrupt late;
    const DataCycle db(mainDb.path(), late);
    const DbRows read = db.query(rows);
    late.interrupt();
    EXPECT_TRUE(read.ok());
    // count() goes through mainDb, which was not given the interrupt, so it still works after late
    // was set.
    EXPECT_EQ(read.rows.size(), count(QStringLiteral("Class")));
    EXPECT_TRUE(db.query(rows).cancelled);
}

TEST_F(DataCycleTest, EveryCallRemovesItsConnection)
{
    const QString missing = folder.paths().file(QStringLiteral("none.dll"));
    // Each call returns true if it ended as expected. The two that start with "!" are meant to
    // fail, because a failed statement and a failed open have to clean up as well.
    const std::function<bool()> calls[] = {
        [&] { return mainDb.query(QStringLiteral("SELECT * FROM Class")).ok(); },
        [&] {
            return mainDb.insert(QStringLiteral("Class"), {{QStringLiteral("mfp"), QStringLiteral("1")}}).ok();
        },
        [&] { return mainDb.exec(QStringLiteral("UPDATE Class SET mclass = ?"), {QStringLiteral("g")}).ok(); },
        [&] { return mainDb.findById(QStringLiteral("Class"), 1).ok(); },
        [&] { return mainDb.deleteById(QStringLiteral("Class"), 1).ok(); },
        [&] { return !mainDb.query(QStringLiteral("SELECT * FROM NoSuchTable")).ok(); },
        [&] { return !DataCycle(missing).query(QStringLiteral("SELECT 1")).ok(); },
    };
    for (const auto& call : calls) {
        EXPECT_TRUE(call());
        // The name list covers the whole process, so it also catches a connection to another path,
        // such as the missing file of the last call; hasOpenConnection is asked about the main
        // database alone.
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty())
            << QSqlDatabase::connectionNames().join(' ').toStdString();
        EXPECT_FALSE(DataCycle::hasOpenConnection(mainDb.path()));
    }
}

// Qt's SQLite driver creates a missing file when it opens one with its default options, so
// DataCycle has to refuse the path itself. The second path is the harder case: its folder exists,
// and SQLite could create the file there.
TEST_F(DataCycleTest, MissingFileIsReportedAndNeverCreated)
{
    const QString missing = folder.paths().file(QStringLiteral("gone/msdao64.dll"));
    const QString missingHere = folder.paths().file(QStringLiteral("gone.dll"));
    for (const QString& path : {missing, missingHere}) {
        const DataCycle db(path);
        EXPECT_FALSE(db.query(QStringLiteral("SELECT 1")).ok());
        EXPECT_FALSE(db.exec(QStringLiteral("CREATE TABLE t (x)")).ok());
        EXPECT_FALSE(db.insert(QStringLiteral("t"), {}).ok());
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(DataCycleTest, FileThatIsNoDatabaseGivesAnErrorAndStaysAsItWas)
{
    const QString path = folder.paths().file(QStringLiteral("msjt60.dll"));
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes lack the header that a SQLite database begins with, so SQLite refuses the file
    // at the first statement that reads it.
    file.write(QByteArray(4096, 'x'));
    file.close();

    const DataCycle db(path);
    const DbRows rows = db.query(QStringLiteral("SELECT * FROM Diary"));
    EXPECT_FALSE(rows.ok());
    EXPECT_TRUE(rows.rows.isEmpty());
    const DbResult written =
        db.insert(QStringLiteral("Diary"), {{QStringLiteral("ddate"), QStringLiteral("20260101")}});
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.error.isEmpty());
    EXPECT_EQ(contentOf(path), QByteArray(4096, 'x'));
}

TEST_F(DataCycleTest, RowByRowReadHandsEachRowOnceAndCanStop)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(
            mainDb
                .insert(QStringLiteral("Class"),
                        {{QStringLiteral("mfp"), QStringLiteral("1")}, {QStringLiteral("mclass"), QString::number(i)}})
                .ok());
    QStringList seen;
    // ORDER BY makes the expected text certain, since SQL promises no order without it.
    const DbResult all = mainDb.forEachRow(QStringLiteral("SELECT mclass FROM Class WHERE mfp = ? ORDER BY id"),
                                           {QStringLiteral("1")},
                                           [&](const DbRow& row) {
                                               seen.append(row.text(0));
                                               return true;
                                           });
    EXPECT_TRUE(all.ok());
    EXPECT_EQ(seen.join(QLatin1Char(',')), QStringLiteral("0,1,2,3,4"));
    // For a read, rowsAffected is the number of rows handed over.
    EXPECT_EQ(all.rowsAffected, 5);

    int handed = 0;
    // Returning false ends the read: the first row gives 1 < 2 and goes on, the second gives 2 < 2
    // and stops, with three rows still unread. Such a stop counts as success, unlike an interrupt.
    const DbResult stopped =
        mainDb.forEachRow(QStringLiteral("SELECT * FROM Class"), {}, [&](const DbRow&) { return ++handed < 2; });
    EXPECT_TRUE(stopped.ok());
    EXPECT_EQ(handed, 2);
    EXPECT_FALSE(DataCycle::hasOpenConnection(mainDb.path()));

    const DbResult bad =
        mainDb.forEachRow(QStringLiteral("SELECT nothing FROM nowhere"), {}, [](const DbRow&) { return true; });
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.sqlError.isValid());
}

// SQL can't bind names as parameters, so table and field names become part of the statement text
// and have to be checked first. A field called "mfp = 1 --" could otherwise turn the WHERE that
// follows it into a comment.
TEST_F(DataCycleTest, TableAndFieldNamesMustBePlainNames)
{
    const DbResult bad = mainDb.insert(QStringLiteral("Class; DROP TABLE Class"), {});
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(mainDb.saveByMode(QStringLiteral("Class"), 1, 1, {{QStringLiteral("mfp = 1 --"), 1}}).ok());
    // count() gives -1 for a table that is gone, so 0 or more shows that Class was not dropped.
    EXPECT_GE(count(QStringLiteral("Class")), 0);
}

// Search texts holding the pattern and quote characters of SQL are matched as plain text.
TEST_F(DataCycleTest, ContainsSearchMatchesTheTextAsPlainText)
{
    const qint64 before = count(QStringLiteral("VCity"));
    ASSERT_GT(before, 3000);
    // One city name with all the special characters, the double backslash being a single one in
    // the text. A search for any of them should find this row alone, which also needs the other
    // rows to be free of them.
    const QString plain = QStringLiteral("市'%_--;*?#[\\区");
    ASSERT_TRUE(mainDb
                    .exec(QStringLiteral("INSERT INTO VCity (AreaID, Province, City, Area) VALUES (?, ?, ?, ?)"),
                          {before + 1, QStringLiteral("测试"), plain, QStringLiteral("x")})
                    .ok());

    // Each likeContains condition brings its own placeholder, which is why the pattern is bound
    // twice below.
    const QString byCity =
        QStringLiteral("SELECT AreaID FROM VCity WHERE %1 OR %2 ORDER BY AreaID")
            .arg(DataCycle::likeContains(QStringLiteral("City")), DataCycle::likeContains(QStringLiteral("Area")));
    // The cases with 0 matches would find rows if the text were taken as SQL: "%%" and "__" are
    // wildcards that fit nearly any name, and the OR text would be true for each row. As plain
    // text they occur nowhere, because the added city holds just one % and one _.
    const struct
    {
        QString text;
        qsizetype matches; // -1: many
    } cases[] = {
        {QStringLiteral("'"), 1},
        {QStringLiteral("%"), 1},
        {QStringLiteral("_"), 1},
        {QStringLiteral("--"), 1},
        {QStringLiteral(";"), 1},
        {QStringLiteral("*"), 1},
        {QStringLiteral("?"), 1},
        {QStringLiteral("#"), 1},
        {QStringLiteral("["), 1},
        {QStringLiteral("\\"), 1},
        {QStringLiteral("'%_--;*?#[\\"), 1},
        {QStringLiteral("' OR '1'='1"), 0},
        {QStringLiteral("%%"), 0},
        {QStringLiteral("__"), 0},
        {QStringLiteral("'; DROP TABLE VCity; --"), 0},
        {QStringLiteral(" "), 0},
        {QStringLiteral("南昌"), -1},
    };
    for (const auto& c : cases) {
        const DbRows rows =
            mainDb.query(byCity, {DataCycle::containsPattern(c.text), DataCycle::containsPattern(c.text)});
        ASSERT_TRUE(rows.ok()) << c.text.toStdString() << ": " << rows.error.toStdString();
        if (c.matches < 0) {
            EXPECT_GT(rows.rows.size(), 5) << c.text.toStdString();
        } else {
            EXPECT_EQ(rows.rows.size(), c.matches) << c.text.toStdString();
            if (c.matches == 1) {
                EXPECT_EQ(rows.rows.first().value(0).toLongLong(), before + 1) << c.text.toStdString();
            }
        }
    }
    // Also shows that the DROP TABLE among the search texts was not run.
    EXPECT_EQ(count(QStringLiteral("VCity")), before + 1);
}

TEST_F(DataCycleTest, GroupFieldsShowTheGroupNameOrTheFallback)
{
    // Filled in the order of the list below: 0 is 新闻 and 1 is 工具, both of owner 3, and 2 is 同学 of
    // owner 2. With 工具 deleted, owner 3 has one group left.
    QList<qint64> ids;
    for (const auto& [owner, name] : {std::pair{"3", "新闻"}, std::pair{"3", "工具"}, std::pair{"2", "同学"}}) {
        const DbResult added = mainDb.insert(
            QStringLiteral("Class"),
            {{QStringLiteral("mfp"), QString::fromUtf8(owner)}, {QStringLiteral("mclass"), QString::fromUtf8(name)}});
        ASSERT_TRUE(added.ok());
        ids.append(added.id);
    }
    ASSERT_TRUE(mainDb.deleteById(QStringLiteral("Class"), ids.at(1)).ok());

    QString error;
    const GroupRef favourites = GroupRef::load(mainDb, QStringLiteral("3"), &error);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(favourites.groups().size(), 1);
    EXPECT_EQ(favourites.groups().first().name, QStringLiteral("新闻"));

    const QString fallback = QStringLiteral("未知分组");
    // A field gets a name only if it reads as the id of a loaded group; a space in front does no
    // harm. The last number is far beyond qint64 and must end at the fallback too, not wrap round
    // to some id.
    const struct
    {
        QString field;
        QString shown;
    } cases[] = {
        {GroupRef::fieldFor(ids.at(0)), QStringLiteral("新闻")},
        {QStringLiteral(" ") + GroupRef::fieldFor(ids.at(0)), QStringLiteral("新闻")},
        {GroupRef::fieldFor(ids.at(1)), fallback}, // deleted group
        {GroupRef::fieldFor(ids.at(2)), fallback}, // a group of another owner
        {QString(), fallback},
        {QStringLiteral("0"), fallback},
        {QStringLiteral("00"), fallback},
        {QStringLiteral("abc"), fallback},
        {QStringLiteral("99999999999999999999999"), fallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(favourites.nameFor(c.field, fallback), c.shown) << c.field.toStdString();

    const GroupRef unreadable =
        GroupRef::load(DataCycle(folder.paths().file(QStringLiteral("none"))), QStringLiteral("3"), &error);
    // An unreadable database and an owner without groups both give an empty list, so a caller has
    // to look at error to tell them apart.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(unreadable.groups().isEmpty());

    // A database's own error comes with its code, so its failure box can say why.
    ASSERT_TRUE(mainDb.exec(QStringLiteral("DROP TABLE Class")).ok());
    QSqlError sqlError;
    EXPECT_TRUE(GroupRef::load(mainDb, QStringLiteral("3"), &error, &sqlError).groups().isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(sqlError.nativeErrorCode(), QStringLiteral("1")) << sqlError.text().toStdString(); // SQLITE_ERROR
}

} // namespace qm
