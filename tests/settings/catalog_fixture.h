#pragma once

#include "platform/message_box.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace qm::test {

// Notes every box and every step the test adds, in one list: "提示|添加成功！", "? 警告|…" for a
// question; questions take their answers from `answers` (default Yes).
class LoggingMessages final : public MessageBoxService
{
public:
    explicit LoggingMessages(QStringList& log)
        : m_log(log)
    {
    }
    void inform(const QString& title, const QString& text) override { m_log.append(title + u'|' + text); }
    bool askYesNo(const QString& title, const QString& text) override
    {
        m_log.append(QStringLiteral("? ") + title + u'|' + text);
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    QList<bool> answers;

private:
    QStringList& m_log;
};

// A throw-away copy of the built main database, with helpers for groups and favourites.
class CatalogFixture : public ::testing::Test
{
protected:
    CatalogFixture()
        : folder(true)
        , db(folder.paths().mainDbPath())
    {
    }

    // A group of `owner`; its id. With `id`, the row gets that id.
    qint64 addGroup(const QString& owner, const QString& name, qint64 id = 0)
    {
        QVariantMap values{{"mfp", owner}, {"mclass", name}};
        if (id > 0)
            values.insert("id", id);
        const DbResult r = db.insert(QStringLiteral("Class"), values);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.id;
    }
    qint64 addSite(const QString& name, const QString& group, const QString& address)
    {
        const DbResult r =
            db.insert(QStringLiteral("Favorite"), {{"fname", name}, {"fclass", group}, {"fadd", address}});
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.id;
    }
    // The rows of a query as "a|b|c" lines.
    QStringList rows(const QString& sql) const
    {
        const DbRows r = db.query(sql);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        QStringList out;
        for (const QSqlRecord& row : r.rows) {
            QStringList cells;
            for (int i = 0; i < row.count(); ++i)
                cells.append(row.value(i).toString());
            out.append(cells.join(u'|'));
        }
        return out;
    }
    // Every write of `table` fails from now on, as on a disk that takes no more; reads go on.
    void refuseWrites(const QString& table) const
    {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            const DbResult r = db.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                                                      "SELECT RAISE(ABORT, 'database or disk is full'); END")
                                           .arg(table, QLatin1String(op)));
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
        }
    }
    TempProgramFolder folder;
    DataCycle db;
    QStringList log;
    LoggingMessages messages{log};
};

} // namespace qm::test
