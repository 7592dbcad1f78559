/*
 * Turns two CSV tables into lookup data that the engine tests compare against, without calling the
 * engine itself. Both readers get their rows from readRows(), which drops the header and blank
 * lines, and then pick columns by position, so the column order of the files matters. Nothing is
 * cached: each call reads its file again, so a test should keep the result rather than call inside
 * a loop.
 */
#include "tests/calendar_control/engine/reference_data.h"

#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace qm::test {

namespace {

// The data rows of a CSV file under data/, split at commas (no field holds a comma).
QVector<QStringList> readRows(const QString& name)
{
    QFile file(sourceDir() + QStringLiteral("/tests/calendar_control/engine/data/") + name);
    // Throwing makes a missing file fail the test at once; an empty result would let loops over
    // the rows pass without comparing anything.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot open " + file.fileName().toStdString());
    QTextStream in(&file);
    in.readLine(); // header
    QVector<QStringList> rows;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            rows.append(line.split(QLatin1Char(',')));
    }
    return rows;
}

} // namespace

QHash<QDate, QString> ReferenceLunarDays()
{
    // Columns: lunar_year, new_year_gregorian, leap_month, leap_ordinal, month_days, ...
    QHash<QDate, QString> days;
    for (const QStringList& row : readRows(QStringLiteral("lunar_years_icu4x_1900_2100.csv"))) {
        const int year = row.at(0).toInt();
        QDate date = QDate::fromString(row.at(1), Qt::ISODate);
        const int leapMonth = row.at(2).toInt();
        const int leapPosition = row.at(3).toInt();
        const QStringList lengths = row.at(4).split(QLatin1Char(' '));
        for (int i = 0; i < lengths.size(); ++i) {
            const int position = i + 1;
            const bool leap = leapMonth > 0 && position == leapPosition;
            // Positions count the months in calendar order, leap month included, so from the leap
            // position onwards the month number lags by one. With leap month 4 at position 5,
            // position 5 becomes leap month 4 and position 6 becomes month 5.
            const int month = leapMonth > 0 && position >= leapPosition ? position - 1 : position;
            for (int day = 1; day <= lengths.at(i).toInt(); ++day) {
                days.insert(date, QString::asprintf("%c%04d%02d%02d", leap ? '1' : '0', year, month, day));
                // Only the first day of a row is read from the file. The others follow by
                // counting, so one wrong month length would shift the rest of that year.
                date = date.addDays(1);
            }
        }
    }
    return days;
}

QVector<ReferenceSolarTerm> ReferenceSolarTerms()
{
    QVector<ReferenceSolarTerm> terms;
    for (const QStringList& row : readRows(QStringLiteral("solar_terms_1901_2100_pyephem.csv"))) {
        const QString moment = row.at(3);
        // The braces fill ReferenceSolarTerm in field order. The file numbers terms from 0, the
        // struct from 1.
        terms.append({row.at(0).toInt(),
                      row.at(1).toInt() + 1,
                      row.at(2),
                      QDate::fromString(moment.left(10), Qt::ISODate),
                      moment});
    }
    return terms;
}

} // namespace qm::test
