/*
 * Reads the event list's outside data afresh on each call and returns it as plain values. The sort
 * order is set in the queries, and read decides which of them run at all.
 */
#include "reminders/event_sources_reader.h"

#include "shell/common/app_paths.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/records/set_file.h"

namespace qm {

EventSourcesReader::EventSourcesReader(const AppPaths& paths)
    : m_paths(paths)
{
}

QList<ContactBirthday> EventSourcesReader::contacts() const
{
    // The last four characters are MMDD, so "19900305" sorts as 305. The year plays no part, and
    // id settles the order of contacts who share a birthday.
    const DbRows result = DataCycle(m_paths.mainDbPath())
                              .query(QStringLiteral("SELECT tname, tsr, tsrtx FROM Tongxun "
                                                    "ORDER BY CAST(substr(tsr, -4) AS INTEGER) ASC, id ASC"));
    QList<ContactBirthday> out;
    for (const QSqlRecord& row : result.rows) {
        out << ContactBirthday{row.value(QStringLiteral("tname")).toString(),
                               row.value(QStringLiteral("tsr")).toString(),
                               row.value(QStringLiteral("tsrtx")).toString()};
    }
    return out;
}

QList<FestivalRow> EventSourcesReader::festivals() const
{
    // Compared as numbers, "0101" counts as 101 and comes before "1001"; rowid keeps rows of one
    // date in a fixed order.
    const DbRows result = DataCycle(m_paths.mainDbPath())
                              .query(QStringLiteral("SELECT jdate, jiyuan, jname FROM Jieri "
                                                    "ORDER BY CAST(jdate AS INTEGER) ASC, rowid ASC"));
    QList<FestivalRow> out;
    for (const QSqlRecord& row : result.rows) {
        out << FestivalRow{row.value(QStringLiteral("jdate")).toString(),
                           row.value(QStringLiteral("jiyuan")).toString(),
                           row.value(QStringLiteral("jname")).toString()};
    }
    return out;
}

QString EventSourcesReader::profileFlag() const
{
    return SetFile(m_paths.setFilePath()).read(RecProfile).sFlag;
}

EventSources EventSourcesReader::read(bool birthdays, bool festivals) const
{
    EventSources sources;
    // Parts not asked for stay empty, which the list builder treats as nothing to print.
    if (birthdays) {
        sources.profileFlag = profileFlag();
        sources.contacts = contacts();
    }
    if (festivals)
        sources.festivals = this->festivals();
    return sources;
}

} // namespace qm
