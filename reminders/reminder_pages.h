#pragma once

#include "reminders/reminder_settings.h"
#include "shell/common/storage/records/set_file.h"

#include <QDate>
#include <QStringList>

namespace qm {

// Loading and saving the alarm panel's three settings pages from and to records 1-15 of the
// settings record file. Settings page 0 is the standard-event page (records 1-4), 1 the
// schedule rows of the custom-event page (records 5-9), 2 the anniversary page (records 10-15).
// Any other page number reads and writes nothing.
class ReminderPages
{
public:
    // The item of `items` the stored sound `storedName` selects: the first item equal to it
    // without regard to letter case (the name without surrounding blanks), else the first item.
    // An empty list selects nothing and `current` stays.
    static QString selectSound(const QStringList& items, const QString& storedName, const QString& current);

    // Writes the page's records in one step. `today` is the day the schedule rows are saved on:
    // each row records the year its date next falls due.
    static SetFile::Status save(SetFile& file, int page, const ReminderSettings& settings, QDate today);

    // Sets every stored value of the page from the file; `sounds` is the content of the sound
    // lists (the same for all seven). Loading settings page 1 also sets the temporary alarms'
    // sound to "SchoolBe.wav" (or the first file) and retires every ticked schedule row whose
    // date has passed on `today`: it is unticked, its text gets "(已过期)" at its end, and the
    // record is written back. The result is that write's outcome (ok when nothing was written);
    // a file that cannot be read loads as records never written.
    static SetFile::Status
    load(SetFile& file, int page, ReminderSettings& settings, const QStringList& sounds, QDate today);

    // The file names of `folder` matching *.wav or *.mp3 (letter case ignored), sorted by name,
    // hidden files left out; a missing folder gives an empty list.
    static QStringList soundFiles(const QString& folder);
};

} // namespace qm
