/*
 * Reads columns of an SQLite statement's current row directly through SQLite's column functions.
 * Both text readers go through utf8(), whose view points into SQLite's memory and dies when the
 * statement is stepped, reset or finalized.
 */
#include "shell/common/storage/db_row.h"

#include <QStringDecoder>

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
    const QByteArrayView bytes = utf8(column);
    // NULL and zero-length text both become an empty, non-null QString.
    return bytes.isEmpty() ? QString(QLatin1String("")) : QString::fromUtf8(bytes);
}

void DbRow::textInto(int column, QString& out) const
{
    const QByteArrayView bytes = utf8(column);
    // UTF-16 never takes more units than UTF-8 takes bytes.
    out.resize(bytes.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(out.data(), bytes);
    out.resize(end - out.constData());
}

QByteArrayView DbRow::utf8(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!data)
        return {};
    // The byte count is asked for after the text, since fetching the text may convert the value.
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

} // namespace qm
