#pragma once

// The Chinese-calendar engine: lunar dates, their names, the 24 solar terms and the festival
// texts of the month view. Every function is stateless and safe to call from any thread.
//
// Nothing here throws. A value outside the range the tables cover comes back as std::nullopt
// (or as the empty/invalid value a function documents), so callers decide what to show.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace qm::selvane {

// ---------------------------------------------------------------------------------------------
// Tables

inline constexpr int kFirstLunarYear = 1900;
inline constexpr int kLastLunarYear = 2100;
inline constexpr int kLunarYearCount = kLastLunarYear - kFirstLunarYear + 1;

// One entry per lunar year 1900..2100 (index = year - 1900):
//   bits 0-3  leap month (1-12), 0 = none
//   bits 4-15 bit (16 - m) set = ordinary month m has 30 days, clear = 29
//   bit 16    leap month has 30 days (set) or 29 (clear)
const std::array<std::uint32_t, kLunarYearCount>& LunarYearTable();

const QStringList& HeavenlyStems(); // 10: 甲 … 癸
const QStringList& EarthlyBranches(); // 12: 子 … 亥
const QStringList& ZodiacAnimals(); // 12: 鼠 … 猪, index 0 = lunar year 1900
const QStringList& ChineseNumerals(); // 10: 一 … 十 (values 1-10)

// Solar terms, index n - 1 for term n = 1..24 (小寒 = 1); terms 2m-1 and 2m fall in month m.
const QStringList& SolarTermNames();
// Offset of each term within the mean year, in minutes (used outside the tabulated years).
const std::array<int, 24>& SolarTermMinutes();

// Festival lists: entries "MMDD" + name, e.g. "0101元旦". The lunar list also holds "0100除夕",
// whose day 00 matches no lunar day.
const QStringList& SolarFestivals();
const QStringList& LunarFestivals();

// Western star signs with inclusive "MMDD" bounds, checked in order; 魔羯座 ("1222" to "0119")
// wraps across the year end.
struct StarSignRange
{
    QString name;
    QString from; // "MMDD"
    QString to; // "MMDD"
};
const std::array<StarSignRange, 12>& StarSigns();

// Builds the text tables at once (the lunar-year table and its month index are compile-time
// constants). Optional: every function builds what it needs on first use, and calling it again
// changes nothing. A control calls it while it initialises so the first paint pays nothing.
void InitCalendarTables();

// ---------------------------------------------------------------------------------------------
// Lunar year arithmetic. A year below 1900 counts as 1900 (with no leap month); a year after
// 2100, or a month outside 1-12, gives std::nullopt.

std::optional<int> LunarMonthDays(int year, int month); // 29 or 30
std::optional<int> LeapMonthOf(int year); // 0 = none, else 1-12
std::optional<int> LeapMonthDays(int year); // 0 = none, else 29 or 30
std::optional<int> LunarYearDays(int year);

// ---------------------------------------------------------------------------------------------
// Conversion

// First and last Gregorian day the tables cover: lunar 1900-01-01 and the last day of lunar 2100.
QDate FirstLunarTableDate(); // 1900-01-31
QDate LastLunarTableDate(); // 2101-01-28

struct LunarDate
{
    int year = 0; // 1900-2100
    int month = 0; // 1-12
    int day = 0; // 1-30
    bool leap = false;

    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The lunar date of a Gregorian day; std::nullopt before 1900-01-31, after 2101-01-28 or for an
// invalid date. A time of day is ignored.
std::optional<LunarDate> SolarToLunarDate(QDate date);

// The same as a 9-character text "LYYYYMMDD": L is "1" in a leap month, else "0"; then the lunar
// year (4 digits), month (2) and day (2). Example: 2020-05-23 → "120200401".
std::optional<QString> SolarToLunar(QDate date);
std::optional<QString> SolarToLunar(const QDateTime& dateTime);

// ---------------------------------------------------------------------------------------------
// Names. Outside the ranges given, the name functions return an empty text.

QString GanZhiYearName(int year); // stem, branch and "年": 2004 → 甲申年 (any year)
QString LunarMonthName(int month); // 1-12: 一月 … 十二月 (no leap mark)
QString LunarDayName(int day); // 1-30: 初一 … 三十
QString ZodiacAnimalOf(int year); // one animal; 1900 → 鼠 (any year)

// The Western star sign of the Gregorian month and day; empty for an invalid date.
QString StarSignOf(QDate date);

// ---------------------------------------------------------------------------------------------
// Solar terms

// The Beijing-time date of term n (1-24) in Gregorian year `year`. For 1901-2100 this is the
// date of the astronomical term; other years use the mean-year formula (1900-01-06 02:05 plus
// 31556925.9747 s per year plus the term's minute offset). An invalid QDate when n is not 1-24
// or the result would lie outside the dates QDate holds.
QDate SolarTermDate(int year, int n);

// The name of the term that falls on `date` (only the two terms of its month are tried), or " "
// (one space) when none does or the date is invalid.
QString SolarTermOf(QDate date);

// ---------------------------------------------------------------------------------------------
// Festivals and the month view's day line

// The name of the lunar festival on this lunar day, or empty. Festivals belong to the ordinary
// month only: a leap month of the same number has none.
QString LunarFestivalOf(const LunarDate& lunar);
// The eve's name ("除夕") on the last day of a lunar year, or empty on any other day.
QString LunarEveOf(QDate date);
// The name of the Gregorian festival on this day, or empty.
QString SolarFestivalOf(QDate date);

// The text the month view writes under a day number: the lunar festival, else the eve of the
// lunar new year, else the Gregorian festival (all with isFestival = true, drawn in red), else
// the lunar day name (drawn in black).
// std::nullopt when the day has no lunar date: the view then draws the bare day number.
struct DayLine
{
    QString text;
    bool isFestival = false;
};
std::optional<DayLine> DayLineOf(QDate date);

} // namespace qm::selvane
