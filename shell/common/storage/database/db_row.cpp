/*
 * Reads columns straight from the statement's current row through SQLite's column calls; both
 * QString readers decode the bytes that utf8() returns.
 */
#include "shell/common/storage/database/db_row.h"

#include "shell/common/text/utf8_text.h"

#include <sqlite3.h>

namespace qm {

int DbRow::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

bool DbRow::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 DbRow::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString DbRow::text(int column) const
{
    return QString::fromUtf8(utf8(column));
}

void DbRow::textInto(int column, QString& out) const
{
    out.resize(0); // keeps its room
    appendDecoded(out, utf8(column));
}

QByteArrayView DbRow::utf8(int column) const
{
    // The text is fetched before its length because this call may convert the value, and the byte
    // count must be that of the converted UTF-8.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!data)
        return {};
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

} // namespace qm
