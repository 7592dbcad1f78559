// Festival names of a day and the line the month view writes under a day number.
#include "calendar_control/engine/lunar_calendar.h"

namespace qm::selvane {

namespace {

// The name of the first entry of `list` whose "MMDD" key matches, or empty.
QString findFestival(const QStringList& list, int month, int day)
{
    const QString key = QString::asprintf("%02d%02d", month, day);
    for (const QString& entry : list) {
        if (entry.startsWith(key))
            return entry.mid(4);
    }
    return {};
}

} // namespace

QString LunarFestivalOf(const LunarDate& lunar)
{
    if (lunar.leap)
        return {};
    return findFestival(LunarFestivals(), lunar.month, lunar.day);
}

QString LunarEveOf(QDate date)
{
    // The eve's key names day 00 of the first month: the last day of the year before, whether
    // its twelfth month has 29 or 30 days (or is a leap twelfth month).
    const auto next = SolarToLunarDate(date.addDays(1));
    if (!next || next->leap || next->month != 1 || next->day != 1)
        return {};
    return findFestival(LunarFestivals(), 1, 0);
}

QString SolarFestivalOf(QDate date)
{
    if (!date.isValid())
        return {};
    return findFestival(SolarFestivals(), date.month(), date.day());
}

std::optional<DayLine> DayLineOf(QDate date)
{
    const auto lunar = SolarToLunarDate(date);
    if (!lunar)
        return std::nullopt;
    if (QString name = LunarFestivalOf(*lunar); !name.isEmpty())
        return DayLine{name, true};
    if (QString name = LunarEveOf(date); !name.isEmpty())
        return DayLine{name, true};
    if (QString name = SolarFestivalOf(date); !name.isEmpty())
        return DayLine{name, true};
    return DayLine{LunarDayName(lunar->day), false};
}

} // namespace qm::selvane
