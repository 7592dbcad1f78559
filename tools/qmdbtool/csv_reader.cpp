#include "tools/qmdbtool/csv_reader.h"

namespace qm::dbtool {

QList<QStringList> CsvReader::parse(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool rowHasContent = false;

    auto endField = [&] {
        row.append(field);
        field.clear();
    };
    auto endRow = [&] {
        endField();
        if (rowHasContent)
            rows.append(row);
        row.clear();
        rowHasContent = false;
    };

    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    const qsizetype n = text.size();
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            rowHasContent = true;
        } else if (c == QLatin1Char(',')) {
            endField();
            rowHasContent = true;
        } else if (c == QLatin1Char('\r')) {
            // part of a CR LF line end
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else {
            field.append(c);
            rowHasContent = true;
        }
    }
    endRow();
    return rows;
}

} // namespace qm::dbtool
