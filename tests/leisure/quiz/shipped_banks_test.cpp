#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qm {
namespace {

// The least the banks hold: 300 traffic questions; 330 general-knowledge questions, 30 in each
// category.
constexpr int kTrafficRows = 300;
constexpr int kKnowledgeRows = 330;
constexpr int kPerCategory = 30;

// The shipped banks, as the build made them.
class ShippedBanks : public ::testing::Test
{
protected:
    static QList<QSqlRecord> rows(const QString& table)
    {
        QList<QSqlRecord> out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped"));
            db.setDatabaseName(QDir(test::builtProgramDir()).filePath(QStringLiteral("Source/mstdx60.qdk")));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY bh").arg(table));
                while (q.next())
                    out.append(q.record());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("shipped"));
        return out;
    }

    struct Row
    {
        qint64 bh;
        QString category;
        QString question; // with its prefix, as shown
        QStringList options;
        int answer; // 1-4, 0 when not exactly one right option
    };

    static QList<Row> bank(bool traffic)
    {
        QList<Row> out;
        for (const QSqlRecord& r : rows(traffic ? QStringLiteral("JiaoTong") : QStringLiteral("BaiKe"))) {
            Row row;
            row.bh = r.value(QStringLiteral("bh")).toLongLong();
            const QString prefix = traffic ? QStringLiteral("jd") : QStringLiteral("bkda");
            const int count = r.value(traffic ? QStringLiteral("jdas") : QStringLiteral("bkdas")).toInt();
            for (int i = 1; i <= 4; ++i) {
                const QVariant v = r.value(prefix + QString::number(i));
                if (i <= count)
                    row.options.append(v.toString());
                else
                    EXPECT_TRUE(v.isNull()) << row.bh << " unused option " << i << " must be NULL";
            }
            if (traffic) {
                row.question = QStringLiteral("※ ") + r.value(QStringLiteral("jtitle")).toString();
                const QString yes = r.value(QStringLiteral("jyes")).toString();
                row.answer = yes.size() == 1 && yes.at(0) >= u'1' && yes.at(0) <= QChar(u'0' + count) ? yes.toInt() : 0;
            } else {
                row.category = r.value(QStringLiteral("bkclass")).toString();
                row.question = QStringLiteral("[") + row.category + QStringLiteral("题]") +
                               r.value(QStringLiteral("bktm")).toString();
                const QString mask = r.value(QStringLiteral("bkrda")).toString();
                const bool valid = mask.size() == count && mask.count(u'1') == 1 && mask.count(u'0') == count - 1;
                row.answer = valid ? static_cast<int>(mask.indexOf(u'1')) + 1 : 0;
            }
            out.append(row);
        }
        return out;
    }

    static void checkRows(const QList<Row>& rows, int minOptions)
    {
        std::set<QString> questions;
        for (const Row& r : rows) {
            EXPECT_GE(r.options.size(), minOptions) << r.bh;
            EXPECT_LE(r.options.size(), 4) << r.bh;
            EXPECT_GE(r.answer, 1) << r.bh << " has no single right option";
            EXPECT_LE(r.question.size(), 80) << r.bh << " question too long";
            EXPECT_TRUE(questions.insert(r.question).second) << r.bh << " repeats a question";
            std::set<QString> distinct;
            for (const QString& o : r.options) {
                EXPECT_FALSE(o.trimmed().isEmpty()) << r.bh;
                EXPECT_LE(o.size(), 28) << r.bh << " option too long: " << o.toStdString();
                EXPECT_TRUE(distinct.insert(o).second) << r.bh << " repeats an option";
            }
        }
    }

    // Each letter is right in 20-30 % of the four-option rows.
    static void checkSpread(const QList<Row>& rows)
    {
        std::map<int, int> right;
        int four = 0;
        for (const Row& r : rows) {
            if (r.options.size() == 4) {
                ++four;
                ++right[r.answer];
            }
        }
        ASSERT_GT(four, 0);
        for (int letter = 1; letter <= 4; ++letter) {
            const double share = 100.0 * right[letter] / four;
            EXPECT_GE(share, 20.0) << "letter " << letter;
            EXPECT_LE(share, 30.0) << "letter " << letter;
        }
    }

    // Every INSERT line of the table's seed files ends with a comment naming its source.
    static int checkSourceComments(const QString& table)
    {
        const QDir seeds(test::sourceDir() + QStringLiteral("/assets/db/seed"));
        const QRegularExpression row(QStringLiteral("^INSERT INTO %1 .*\\);\\s*--\\s*\\S.*$").arg(table));
        int count = 0;
        for (const QString& name : seeds.entryList({table + QStringLiteral(".*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(seeds.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
                if (!line.startsWith(QStringLiteral("INSERT")))
                    continue;
                ++count;
                EXPECT_TRUE(row.match(line).hasMatch()) << name.toStdString() << ": " << line.toStdString();
            }
        }
        return count;
    }
};

TEST_F(ShippedBanks, TrafficBank)
{
    const QList<Row> rows = bank(true);
    EXPECT_GE(rows.size(), kTrafficRows);
    checkRows(rows, 2);
    int trueFalse = 0;
    for (const Row& r : rows) {
        if (r.options.size() == 2) {
            ++trueFalse;
            EXPECT_EQ(r.options, (QStringList{"正确", "错误"})) << r.bh;
        }
    }
    EXPECT_LE(trueFalse * 4, rows.size()) << "true/false rows are at most a quarter";
    checkSpread(rows);
    EXPECT_EQ(checkSourceComments(QStringLiteral("JiaoTong")), rows.size());
}

TEST_F(ShippedBanks, KnowledgeBank)
{
    const QList<Row> rows = bank(false);
    EXPECT_GE(rows.size(), kKnowledgeRows);
    checkRows(rows, 3);
    const QStringList categories = {
        "天文", "地理", "历史", "政治", "音乐", "艺术", "体育", "自然", "旅游", "文学", "电脑"};
    std::map<QString, int> perCategory;
    for (const Row& r : rows) {
        EXPECT_TRUE(categories.contains(r.category)) << r.bh << " " << r.category.toStdString();
        ++perCategory[r.category];
    }
    for (const QString& c : categories)
        EXPECT_GE(perCategory[c], kPerCategory) << c.toStdString();
    checkSpread(rows);
    EXPECT_EQ(checkSourceComments(QStringLiteral("BaiKe")), rows.size());
}

// Rows once wrong, as they are meant now: the nearest star asks past the Sun (whose school answer
// would have been marked wrong while the Sun was offered), and satellite navigation is no computing
// question.
TEST_F(ShippedBanks, CorrectedKnowledgeRows)
{
    struct Case
    {
        const char* question; // as shown, with its category prefix
        const char* right;
        const char* notOffered; // nullptr: nothing to rule out
    };
    const Case cases[] = {
        {"[天文题]除太阳外，离地球最近的恒星是？", "比邻星", "太阳"},
        {"[地理题]我国自主建设的卫星导航系统叫什么？", "北斗", nullptr},
    };
    const QList<Row> rows = bank(false);
    for (const Case& c : cases) {
        const QString question = QString::fromUtf8(c.question);
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.question == question; });
        ASSERT_NE(it, rows.end()) << c.question;
        ASSERT_GE(it->answer, 1) << c.question;
        EXPECT_EQ(it->options.at(it->answer - 1), QString::fromUtf8(c.right)) << c.question;
        if (c.notOffered) {
            EXPECT_FALSE(it->options.contains(QString::fromUtf8(c.notOffered))) << c.question;
        }
    }
    for (const Row& r : rows) {
        EXPECT_FALSE(r.question.contains(QStringLiteral("离地球最近的恒星")) &&
                     r.options.contains(QStringLiteral("太阳")))
            << r.bh << " offers the Sun as the nearest star";
        EXPECT_FALSE(r.category == QStringLiteral("电脑") && r.question.contains(QStringLiteral("卫星导航"))) << r.bh;
    }
}

} // namespace
} // namespace qm
