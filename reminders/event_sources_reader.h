#pragma once

#include "reminders/event_list.h"

namespace qm {

class AppPaths;

// Reads what the upcoming-events list needs from outside the alarm panel: the contacts' birthdays
// and the festival table of the main database, and the profile record of the settings file. A
// database, table or record that cannot be read gives nothing for its part.
class EventSourcesReader
{
public:
    // `paths` must outlive the reader.
    explicit EventSourcesReader(const AppPaths& paths);

    // Contacts in order of birth month and day as a number.
    QList<ContactBirthday> contacts() const;
    // Festival rows in order of `jdate` as a number, rows of one date in table order.
    QList<FestivalRow> festivals() const;
    // The flag text of the profile record.
    QString profileFlag() const;

    // Only the parts the list will use: contacts and profile when birthdays are listed, the
    // festival table when festivals are.
    EventSources read(bool birthdays, bool festivals) const;

private:
    const AppPaths& m_paths;
};

} // namespace qm
