#pragma once

#include <QList>
#include <QStringList>

namespace qm::dbtool {

// Reads comma-separated text (RFC 4180: fields in double quotes may hold commas, line breaks
// and doubled quotes). A leading byte-order mark is skipped; blank lines are dropped.
class CsvReader
{
public:
    static QList<QStringList> parse(const QString& text);
};

} // namespace qm::dbtool
