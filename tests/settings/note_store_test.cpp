#include "settings/note_store.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

#include <map>

namespace qm {
namespace {

std::map<qint64, QString> allRows(const QString& db)
{
    std::map<qint64, QString> rows;
    const DbRows r = DataCycle(db).query(QStringLiteral("SELECT id, xtext FROM XinXiang"));
    for (const QSqlRecord& row : r.rows)
        rows[row.value(0).toLongLong()] = row.value(1).toString();
    return rows;
}

const QString kRtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 SimSun;}}\\f0\\fs18 \\b note\\b0 \\par}");

// The shipped database: six empty notes in rows 25-30; saving note C changes row 27 alone,
// scrambled, and it loads back as saved.
TEST(NoteStoreTest, SavingNoteCChangesRow27Only)
{
    test::TempProgramFolder folder{true};
    const QString db = folder.paths().mainDbPath();
    const std::map<qint64, QString> before = allRows(db);
    for (qint64 id = 25; id <= 30; ++id) {
        ASSERT_TRUE(before.contains(id)) << id;
        EXPECT_TRUE(before.at(id).isEmpty()) << id;
    }
    ASSERT_TRUE(before.contains(1));
    const NoteStore store(db);
    EXPECT_TRUE(store.load(2).isEmpty());

    EXPECT_TRUE(store.save(2, kRtf).isEmpty());
    std::map<qint64, QString> after = allRows(db);
    EXPECT_EQ(after.at(27), *mdScramble(kRtf, 0));
    after[27] = before.at(27);
    EXPECT_EQ(after, before);
    EXPECT_EQ(store.load(2), kRtf);
    EXPECT_TRUE(store.load(1).isEmpty());
}

// A row that is missing or holds a text that does not restore.
TEST(NoteStoreTest, MissingRowAndUnrestorableText)
{
    test::TempProgramFolder folder{true};
    const QString db = folder.paths().mainDbPath();
    ASSERT_TRUE(DataCycle(db).deleteById(QStringLiteral("XinXiang"), 30).ok());
    ASSERT_TRUE(DataCycle(db)
                    .saveByMode(QStringLiteral("XinXiang"), 1, 26, {{QStringLiteral("xtext"), QStringLiteral("short")}})
                    .ok());
    const NoteStore store(db);
    EXPECT_TRUE(store.load(5).isEmpty());
    EXPECT_TRUE(store.load(1).isEmpty());

    // A missing row is neither created nor taken for saved.
    const QString error = store.save(5, kRtf);
    EXPECT_TRUE(error.contains(QStringLiteral("msdao64.dll"))) << error.toStdString();
    EXPECT_FALSE(allRows(db).contains(30));
    // A text that did not restore is replaced by a save.
    EXPECT_TRUE(store.save(1, kRtf).isEmpty());
    EXPECT_EQ(store.load(1), kRtf);
}

// A database that cannot be opened: nothing loads, a save says why.
TEST(NoteStoreTest, MissingDatabase)
{
    test::TempProgramFolder folder;
    const NoteStore store(folder.paths().mainDbPath());
    EXPECT_TRUE(store.load(0).isEmpty());
    EXPECT_FALSE(store.save(0, kRtf).isEmpty());
}

} // namespace
} // namespace qm
