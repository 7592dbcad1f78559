// Placeholder bodies so dependants can build; the engine follows.
#include "lunar_calendar.h"

namespace qm::selvane {

// Value-initialised, so each entry is zero; under the header's bit layout that reads as no leap
// month and twelve months of 29 days. The static gives callers a reference that stays valid after
// the call.
const std::array<std::uint32_t, kLunarYearCount>& LunarYearTable()
{
    static const std::array<std::uint32_t, kLunarYearCount> table{};
    return table;
}

// One empty list stands behind all the text accessors below, so they return references to the same
// object and an index into any of them needs a size check first.
static const QStringList& emptyList()
{
    static const QStringList list;
    return list;
}

const QStringList& HeavenlyStems()
{
    return emptyList();
}
const QStringList& EarthlyBranches()
{
    return emptyList();
}
const QStringList& ZodiacAnimals()
{
    return emptyList();
}
const QStringList& ChineseNumerals()
{
    return emptyList();
}
const QStringList& SolarTermNames()
{
    return emptyList();
}
const QStringList& SolarFestivals()
{
    return emptyList();
}
const QStringList& LunarFestivals()
{
    return emptyList();
}

const std::array<int, 24>& SolarTermMinutes()
{
    static const std::array<int, 24> minutes{};
    return minutes;
}

const std::array<StarSignRange, 12>& StarSigns()
{
    static const std::array<StarSignRange, 12> signs{};
    return signs;
}

// Has nothing to prepare, as the statics above are built on first use.
void InitCalendarTables() { }

// Gives every year and month the answer the header reserves for values outside the tables, so
// callers take their no-data path.
std::optional<int> LunarMonthDays(int, int)
{
    return std::nullopt;
}
std::optional<int> LeapMonthOf(int)
{
    return std::nullopt;
}
std::optional<int> LeapMonthDays(int)
{
    return std::nullopt;
}
std::optional<int> LunarYearDays(int)
{
    return std::nullopt;
}

// Both bounds are written out as dates because the zero-filled table cannot supply them.
QDate FirstLunarTableDate()
{
    return QDate(1900, 1, 31);
}
QDate LastLunarTableDate()
{
    return QDate(2101, 1, 28);
}

std::optional<LunarDate> SolarToLunarDate(QDate)
{
    return std::nullopt;
}
std::optional<QString> SolarToLunar(QDate)
{
    return std::nullopt;
}
// Drops the time of day; date() returns a QDate, which selects the other overload rather than
// calling this one again.
std::optional<QString> SolarToLunar(const QDateTime& dateTime)
{
    return SolarToLunar(dateTime.date());
}

QString GanZhiYearName(int)
{
    return {};
}
QString LunarMonthName(int)
{
    return {};
}
QString LunarDayName(int)
{
    return {};
}
QString ZodiacAnimalOf(int)
{
    return {};
}
QString StarSignOf(QDate)
{
    return {};
}

QDate SolarTermDate(int, int)
{
    return {};
}
QString SolarTermOf(QDate)
{
    // One space, not an empty text, is the "no term" result, so isEmpty() does not detect it.
    return QStringLiteral(" ");
}

QString LunarFestivalOf(const LunarDate&)
{
    return {};
}
QString SolarFestivalOf(QDate)
{
    return {};
}
std::optional<DayLine> DayLineOf(QDate)
{
    return std::nullopt;
}

} // namespace qm::selvane
