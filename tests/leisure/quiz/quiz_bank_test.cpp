#include "leisure/quiz/quiz_bank.h"
#include "tests/leisure/record_bytes.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qm {
namespace {

// A quiz database made from SQL statements, closed again before the test reads it.
bool makeDb(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& s : statements)
            ok = ok && QSqlQuery(db).exec(s);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

const QString kSchema = QStringLiteral(
    "CREATE TABLE BaiKe (bh INTEGER PRIMARY KEY, bkclass TEXT, bktm TEXT, bkrda TEXT, bkdas INTEGER, bkda1 TEXT, "
    "bkda2 TEXT, bkda3 TEXT, bkda4 TEXT);"
    "CREATE TABLE JiaoTong (bh INTEGER PRIMARY KEY, jtitle TEXT, jyes TEXT, jdas INTEGER, jd1 TEXT, jd2 TEXT, "
    "jd3 TEXT, jd4 TEXT)");

TEST(QuizBank, DecodesRowsInBhOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.qdk"));
    ASSERT_TRUE(makeDb(
        path,
        kSchema.split(u';') +
            QStringList{
                "INSERT INTO JiaoTong VALUES (9, '后一题', '3', 4, 'a', 'b', ' c ', 'd')",
                "INSERT INTO JiaoTong VALUES (2, '前一题', '2', 2, '正确', '错误', NULL, NULL)",
                "INSERT INTO BaiKe VALUES (1, '地理', '我国最长的河流是？', '0100', 3, '黄河', '长江', '珠江', NULL)",
                "INSERT INTO BaiKe VALUES (2, '天文', 'x', '0000', 3, 'p', 'q', 'r', NULL)"}));

    const QuizBank traffic = QuizBank::load(path, QuizConfig::traffic());
    ASSERT_TRUE(traffic.usable()) << traffic.error.toStdString();
    ASSERT_EQ(traffic.questions.size(), 2);
    EXPECT_EQ(traffic.questions[0].line, QStringLiteral("※ 前一题"));
    EXPECT_EQ(traffic.questions[0].options, (QStringList{"正确", "错误"}));
    EXPECT_EQ(traffic.questions[0].answer, 2);
    EXPECT_EQ(traffic.questions[1].answer, 3);
    EXPECT_EQ(traffic.questions[1].options.at(2), QStringLiteral(" c ")); // shown unchanged

    const QuizBank knowledge = QuizBank::load(path, QuizConfig::knowledge());
    ASSERT_EQ(knowledge.questions.size(), 2);
    EXPECT_EQ(knowledge.questions[0].line, QStringLiteral("[地理题]我国最长的河流是？"));
    EXPECT_EQ(knowledge.questions[0].answer, 2);
    EXPECT_EQ(knowledge.questions[0].options.size(), 3);
    EXPECT_EQ(knowledge.questions[1].answer, 0);
}

// The option count as stored, whatever its type: rounded half to even and kept within 0-4; a count
// that is no finite number gives no options.
TEST(QuizBank, OptionCountsAreClampedAndNonNumbersGiveNone)
{
    struct Case
    {
        const char* stored; // an SQL literal
        int options;
    };
    const Case cases[] = {
        {"3", 3},
        {"7", 4},
        {"-1", 0},
        {"2.5", 2},
        {"3.5", 4},
        {"'3'", 3},
        {"'abc'", 0},
        {"NULL", 0},
        {"'nan'", 0},
        {"'inf'", 0},
        {"'-inf'", 0},
        {"1e999", 0}, // SQLite keeps an overflowing literal as infinity
        {"-1e999", 0},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.qdk"));
    QStringList statements = kSchema.split(u';');
    for (std::size_t i = 0; i < std::size(cases); ++i)
        statements << QStringLiteral("INSERT INTO BaiKe VALUES (%1, '天文', 'q%1', '1000', %2, 'a', 'b', 'c', 'd')")
                          .arg(i + 1)
                          .arg(QString::fromUtf8(cases[i].stored));
    ASSERT_TRUE(makeDb(path, statements));

    const QuizBank bank = QuizBank::load(path, QuizConfig::knowledge());
    ASSERT_EQ(bank.questions.size(), static_cast<qsizetype>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(bank.questions.at(static_cast<qsizetype>(i)).options.size(), cases[i].options) << cases[i].stored;
}

TEST(QuizBank, UnusableBanks)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.qdk"));
    ASSERT_TRUE(makeDb(empty, kSchema.split(u';')));
    const QString noTable = dir.filePath(QStringLiteral("notable.qdk"));
    ASSERT_TRUE(makeDb(noTable, {"CREATE TABLE Other (x INTEGER)"}));
    const QString notDb = dir.filePath(QStringLiteral("text.qdk"));
    ASSERT_TRUE(test::writeBytes(notDb, QByteArray("this is no database, just some text\n").repeated(100)));

    const QuizBank e = QuizBank::load(empty, QuizConfig::traffic());
    EXPECT_TRUE(e.error.isEmpty());
    EXPECT_FALSE(e.usable());
    for (const QString& path : {noTable, notDb, dir.filePath(QStringLiteral("missing.qdk"))}) {
        const QuizBank b = QuizBank::load(path, QuizConfig::traffic());
        EXPECT_FALSE(b.usable()) << path.toStdString();
        EXPECT_FALSE(b.error.isEmpty()) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.qdk")))); // never created
}

} // namespace
} // namespace qm
