#pragma once

#include "reminders/festival_rules.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>

namespace qm {

struct ReminderSettings;

// A contact's birthday as the address book holds it: `tsr` "yyyymmdd", `tsrtx` "1" to remind.
struct ContactBirthday
{
    QString tname;
    QString tsr;
    QString tsrtx;
};

// What the list is made of besides the alarm panel's pages.
struct EventSources
{
    QString profileFlag; // `sFlag` of the profile record: characters 5-8 the user's MMDD
    QList<ContactBirthday> contacts; // in order of birth month and day
    QList<FestivalRow> festivals; // in order of `jdate` as a number
};

// One printed line of the list: its text, its colour and its row (empty rows between categories
// count). It is drawn with its top-left corner at position().
struct EventLine
{
    QString text;
    QRgb colour = 0;
    int row = 0;

    QPoint position() const { return {4, 4 + 16 * row}; }
    bool operator==(const EventLine&) const = default;
};

// The upcoming-events list as shown: the date line above it, the lines, and the sound list of the
// first category that printed a line (0 when none did, so nothing is played).
struct EventList
{
    QString dateLine;
    QList<EventLine> lines;
    int firstSound = 0;
};

// Builds the upcoming-events list: birthdays (the user's own first, then contacts), anniversaries,
// festivals and schedule rows, each category followed by one empty row when it printed a line
// (schedule rows, the last category, by none). An entry is listed when it falls today or within
// its category's days ahead (birthdays and festivals: the chosen 1, 3 or 5; anniversaries and
// schedule rows: 5). Entries whose dates cannot be read are left out.
class EventListBuilder
{
public:
    static constexpr QRgb TodayColour = 0xffb400b4; // RGB(180, 0, 180)
    static constexpr QRgb TomorrowColour = 0xff0000ff; // RGB(0, 0, 255)
    static constexpr QRgb LaterColour = 0xff000000;

    // "yyyy年mm月dd日[<lunar date>]".
    static QString dateLine(QDate today, const QString& chineseDate);
    static QRgb colourOf(int offset);

    static EventList build(QDate today, const ReminderSettings& settings, const EventSources& sources);
};

} // namespace qm
