/*
 * Builds the list of upcoming events from the saved settings and the sources read beforehand.
 * Every category places its dates in an EventWindow and prints through one shared LineWriter,
 * which numbers the rows, sets the colours and remembers the first sound. The order of the
 * categories therefore decides both the layout and which sound is played. The date line is not set
 * by build; the caller adds it with dateLine.
 */
#include "reminders/event_list.h"

#include "reminders/reminder_settings.h"
#include "shell/common/dates/week_name.h"
#include "shell/common/text/gb_text.h"

#include <algorithm>

namespace qm {

namespace {

// These values end up as EventList::firstSound, which the refresh uses as a sound list number and
// as an index into the settings' sounds, so they must match the panel's numbering.
enum SoundIndex : int { BirthdaySound = 1, FestivalSound = 2, ScheduleSound = 5, AnniversarySound = 6 };
constexpr int FixedDaysAhead = 5;

QString weekdayOf(QDate date)
{
    // Qt counts Monday as 1 to Sunday as 7; the formula shifts this to Sunday 1, Monday 2, up to
    // Saturday 7.
    return mdWeekName(date.dayOfWeek() % 7 + 1);
}

// "[今天]" or "[明天]" for offsets 0 and 1, else nothing.
QString dayMark(int offset)
{
    if (offset == 0)
        return QStringLiteral("[今天]");
    if (offset == 1)
        return QStringLiteral("[明天]");
    return {};
}

bool allDigits(QStringView text)
{
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Collects the lines of one rebuild: rows, category gaps and the first sound.
class LineWriter
{
public:
    explicit LineWriter(EventList& list)
        : m_list(list)
    {
    }

    void print(const QString& text, int offset, int sound)
    {
        m_list.lines << EventLine{text, EventListBuilder::colourOf(offset), m_row};
        ++m_row;
        m_printed = true;
        // Zero means that no sound has been set yet, so later lines leave the first category's
        // sound in place.
        if (m_list.firstSound == 0)
            m_list.firstSound = sound;
    }
    // One empty row after a category that printed a line.
    void endCategory()
    {
        // Three lines in rows 0 to 2 leave row 3 empty and the next category starts at row 4. A
        // category without lines adds no gap, and clearing the flag keeps one category's lines
        // from counting for the next.
        if (m_printed)
            ++m_row;
        m_printed = false;
    }

private:
    EventList& m_list;
    int m_row = 0;
    bool m_printed = false;
};

void addBirthdays(LineWriter& out, const EventWindow& window, const EventSources& sources)
{
    const QDate today = window.today();
    // The user's own birth month and day: characters 5-8 of the profile's flag.
    const QString own = sources.profileFlag.mid(4, 4);
    // A missing or malformed flag skips only the user's own line; the contacts are still listed.
    if (own.size() == 4 && allDigits(own)) {
        const QString mm = own.left(2);
        const QString dd = own.mid(2);
        if (const auto k = window.offsetOf(mm.toInt(), dd.toInt())) {
            const QDate date = today.addDays(*k);
            out.print(mm + QStringLiteral("月") + dd + QStringLiteral("日 ") + weekdayOf(date) +
                          QStringLiteral(" 您的生日") + dayMark(*k),
                      *k,
                      BirthdaySound);
        }
    }

    struct Found
    {
        int offset;
        QString text;
    };
    // Matches are gathered before printing because they still have to be sorted by offset.
    QList<Found> found;
    for (const ContactBirthday& contact : sources.contacts) {
        // The reminder mark must read as 1 and the date must be eight digits, so that the month
        // and day can be cut out by position. The year is not used.
        if (textAsNumber(contact.tsrtx) != 1 || contact.tsr.size() != 8 || !allDigits(contact.tsr))
            continue;
        const QString mm = contact.tsr.mid(4, 2);
        const QString dd = contact.tsr.mid(6, 2);
        if (const auto k = window.offsetOf(mm.toInt(), dd.toInt())) {
            const QDate date = today.addDays(*k);
            found << Found{*k,
                           mm + QStringLiteral("月") + dd + QStringLiteral("日 ") + weekdayOf(date) + QLatin1Char(' ') +
                               contact.tname + QStringLiteral(" 生日") + dayMark(*k)};
        }
    }
    // Contacts come in order of month and day; across the year's end January follows December.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.offset < b.offset; });
    for (const Found& f : found)
        out.print(f.text, f.offset, BirthdaySound);
}

// A row typed into the pages: month and day boxes as typed, then its text.
void addTypedRow(LineWriter& out,
                 const EventWindow& window,
                 const QString& month,
                 const QString& day,
                 const QString& text,
                 const QString& markPrefix,
                 int sound)
{
    // The boxes are compared as numbers but printed as typed, so "3" and "03" find the same day
    // and look different in the list.
    const auto k = window.offsetOf(static_cast<int>(textAsNumber(month)), static_cast<int>(textAsNumber(day)));
    if (!k)
        return;
    const QDate date = window.today().addDays(*k);
    const QString mark = dayMark(*k);
    out.print(month + QStringLiteral("月") + day + QStringLiteral("日 ") + weekdayOf(date) + QLatin1Char(' ') + text +
                  (mark.isEmpty() ? QString() : markPrefix + mark),
              *k,
              sound);
}

} // namespace

QString EventListBuilder::dateLine(QDate today, const QString& chineseDate)
{
    return today.toString(QStringLiteral("yyyy年MM月dd日")) + QLatin1Char('[') + chineseDate + QLatin1Char(']');
}

QRgb EventListBuilder::colourOf(int offset)
{
    if (offset == 0)
        return TodayColour;
    if (offset == 1)
        return TomorrowColour;
    return LaterColour;
}

EventList EventListBuilder::build(QDate today, const ReminderSettings& settings, const EventSources& sources)
{
    EventList list;
    LineWriter out(list);
    const StandardEventPage& page = settings.standard;

    if (page.birthdayOn)
        addBirthdays(out, EventWindow(today, page.birthdayDaysAhead()), sources);
    // Called even when the category is switched off; it then changes nothing, as no line was
    // printed.
    out.endCategory();

    const EventWindow fixedWindow(today, FixedDaysAhead);
    // Rows print in the order of the settings, not by date, so a row for tomorrow may stand above
    // one for today.
    for (const AnniversaryRow& row : settings.anniversaries) {
        if (row.on)
            addTypedRow(out,
                        fixedWindow,
                        row.month,
                        row.day,
                        row.memo + QStringLiteral(" 纪念日"),
                        QString(),
                        AnniversarySound);
    }
    out.endCategory();

    if (page.festivalOn) {
        // Festivals keep the order in which FestivalRules returns them and are not sorted by
        // offset here.
        for (const FestivalOccurrence& f :
             FestivalRules::occurrences(sources.festivals, EventWindow(today, page.festivalDaysAhead()))) {
            const QString mark = dayMark(f.offset);
            out.print(f.date.toString(QStringLiteral("MM月dd日 ")) + weekdayOf(f.date) + QLatin1Char(' ') + f.name +
                          (mark.isEmpty() ? QString() : QLatin1Char(' ') + mark),
                      f.offset,
                      FestivalSound);
        }
    }
    out.endCategory();

    for (const ScheduleRow& row : settings.schedule) {
        if (row.on)
            addTypedRow(out, fixedWindow, row.month, row.day, row.text, QStringLiteral(" "), ScheduleSound);
    }
    // No endCategory follows the schedule rows, since no category comes after them to be set
    // apart.
    return list;
}

} // namespace qm
