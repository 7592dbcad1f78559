#pragma once

#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace qm::test {

// A throw-away copy of the built main database, with helpers to add groups and contacts.
class ContactsFixture : public ::testing::Test
{
protected:
    ContactsFixture()
        : folder(true)
        , db(folder.paths().mainDbPath())
    {
    }

    // A group of `owner` ("2" the address book); its id as text.
    QString addGroup(const QString& name, const QString& owner = QStringLiteral("2"))
    {
        const DbResult r = db.insert(QStringLiteral("Class"), {{"mfp", owner}, {"mclass", name}});
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return QString::number(r.id);
    }

    // A contact with `fields` (only those given are set); its id.
    qint64 addContact(const QVariantMap& fields)
    {
        const DbResult r = db.insert(QStringLiteral("Tongxun"), fields);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.id;
    }

    QSqlRecord row(qint64 id) const
    {
        const DbRows rows = db.findById(QStringLiteral("Tongxun"), id);
        return rows.rows.value(0);
    }

    // Makes the database file unreadable as a database.
    void spoilDatabase() const
    {
        QFile f(db.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }

    TempProgramFolder folder;
    DataCycle db;
};

} // namespace qm::test
