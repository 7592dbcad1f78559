#pragma once

#include <QByteArrayView>
#include <QString>

struct sqlite3_stmt;

namespace qm {

// One row of DataCycle::forEachRow as the database hands it over, read column by column without
// a record or a QVariant per field: for lists and searches that read every row of a table. Valid
// only during the call that receives it.
class DbRow
{
public:
    explicit DbRow(sqlite3_stmt* statement)
        : m_statement(statement)
    {
    }

    int columnCount() const;
    bool isNull(int column) const;
    // The column as a whole number (a text is read by SQLite's rules; NULL is 0).
    qint64 integer(int column) const;
    // The column as text (NULL is the empty text).
    QString text(int column) const;
    // The same into `out`, whose room is kept for the next row: a search that reads long texts
    // one row after another allocates once, not once a row.
    void textInto(int column, QString& out) const;
    // The column's text in UTF-8, as the database holds it: valid until another column of the row
    // is read as a different type, or the next row.
    QByteArrayView utf8(int column) const;

private:
    sqlite3_stmt* m_statement;
};

} // namespace qm
