// The constant tables of the engine: stems, branches, animals, numerals, solar terms, festivals
// and star signs.
#include "calendar_control/engine/lunar_calendar.h"
#include "calendar_control/engine/lunar_year_table.h"

namespace qm::selvane {

namespace {

// One text per character of `chars`.
QStringList splitCharacters(const QString& chars)
{
    // A QChar is one UTF-16 unit, so this suits only characters that fit in one unit; others would
    // be split into two entries.
    QStringList list;
    list.reserve(chars.size());
    for (QChar c : chars)
        list.append(QString(c));
    return list;
}

} // namespace

const std::array<std::uint32_t, kLunarYearCount>& LunarYearTable()
{
    // Ties the table's size to the year range, so that year - 1900 is a valid index for each year
    // from 1900 to 2100.
    static_assert(detail::kLunarYearTable.size() == kLunarYearCount);
    return detail::kLunarYearTable;
}

const QStringList& HeavenlyStems()
{
    // The order is the index GanZhiYearName computes, so moving a character renames years.
    // Initialisation of a local static is thread-safe, and the returned reference stays valid for
    // later calls.
    static const QStringList list = splitCharacters(QStringLiteral("甲乙丙丁戊己庚辛壬癸"));
    return list;
}

const QStringList& EarthlyBranches()
{
    // Twelve entries, matching the modulus 12 in GanZhiYearName; a shorter list would let its
    // index run past the end.
    static const QStringList list = splitCharacters(QStringLiteral("子丑寅卯辰巳午未申酉戌亥"));
    return list;
}

const QStringList& ZodiacAnimals()
{
    // The first entry has to remain the animal of 1900, since ZodiacAnimalOf counts from that
    // year.
    static const QStringList list = splitCharacters(QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪"));
    return list;
}

const QStringList& ChineseNumerals()
{
    // "日" follows "十" in the numeral text but is never part of a month or day name.
    static const QStringList list = splitCharacters(QStringLiteral("一二三四五六七八九十"));
    return list;
}

const QStringList& SolarTermNames()
{
    // The lambda runs only once, when the static is initialised, so the splitting is not repeated
    // on later calls.
    static const QStringList list = [] {
        const QString names = QStringLiteral("小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至"
                                             "小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至");
        QStringList terms;
        // Each name is exactly two characters, so the 48 characters give 24 terms: i = 0 yields 小寒
        // (term 1) and i = 46 yields 冬至 (term 24). A name of another length would shift those
        // after it.
        for (int i = 0; i < names.size(); i += 2)
            terms.append(names.mid(i, 2));
        return terms;
    }();
    return list;
}

const std::array<int, 24>& SolarTermMinutes()
{
    // Counted from the first term, hence the leading 0. The second entry, 21208 minutes, is 14
    // days 17 h 28 min, which puts 大寒 of 1900 at January 20, 19:33.
    static constexpr std::array<int, 24> minutes{0,      21208,  42467,  63836,  85337,  107014, 128867, 150921,
                                                 173149, 195551, 218072, 240693, 263343, 285989, 308563, 331033,
                                                 353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758};
    return minutes;
}

const QStringList& SolarFestivals()
{
    // The lookup matches the first four characters and returns the rest, so a key must be exactly
    // four digits. It stops at the first match, so a second entry for the same day would not be
    // shown.
    static const QStringList list{
        QStringLiteral("0101元旦"),
        QStringLiteral("0214情人节"),
        QStringLiteral("0308妇女节"),
        QStringLiteral("0312植树节"),
        QStringLiteral("0315权益日"),
        QStringLiteral("0401愚人节"),
        QStringLiteral("0501劳动节"),
        QStringLiteral("0504青年节"),
        QStringLiteral("0512护士节"),
        QStringLiteral("0601儿童节"),
        QStringLiteral("0701建党节"),
        QStringLiteral("0801建军节"),
        QStringLiteral("0808父亲节"),
        QStringLiteral("0910教师节"),
        QStringLiteral("1001国庆节"),
        QStringLiteral("1006老人节"),
        QStringLiteral("1225圣诞节"),
    };
    return list;
}

const QStringList& LunarFestivals()
{
    // The 除夕 entry is reached through LunarEveOf, which asks for month 1, day 0 when the following
    // day is the first of the lunar year. Its place in the list does not matter, as no two keys
    // are equal.
    static const QStringList list{
        QStringLiteral("0101春节"),
        QStringLiteral("0115元宵节"),
        QStringLiteral("0505端午节"),
        QStringLiteral("0707七夕节"),
        QStringLiteral("0715中元节"),
        QStringLiteral("0815中秋节"),
        QStringLiteral("0909重阳节"),
        QStringLiteral("1208腊八节"),
        QStringLiteral("1224小年"),
        QStringLiteral("0100除夕"),
    };
    return list;
}

const std::array<StarSignRange, 12>& StarSigns()
{
    // Each range begins the day after the previous one ends, and the last meets the first at
    // "0320"/"0321", so each calendar day, February 29 included, has exactly one sign. Moving one
    // bound means moving its neighbour too.
    static const std::array<StarSignRange, 12> signs{{
        {QStringLiteral("白羊座"), QStringLiteral("0321"), QStringLiteral("0420")},
        {QStringLiteral("金牛座"), QStringLiteral("0421"), QStringLiteral("0520")},
        {QStringLiteral("双子座"), QStringLiteral("0521"), QStringLiteral("0621")},
        {QStringLiteral("巨蟹座"), QStringLiteral("0622"), QStringLiteral("0722")},
        {QStringLiteral("狮子座"), QStringLiteral("0723"), QStringLiteral("0822")},
        {QStringLiteral("处女座"), QStringLiteral("0823"), QStringLiteral("0922")},
        {QStringLiteral("天秤座"), QStringLiteral("0923"), QStringLiteral("1022")},
        {QStringLiteral("天蝎座"), QStringLiteral("1023"), QStringLiteral("1121")},
        {QStringLiteral("射手座"), QStringLiteral("1122"), QStringLiteral("1221")},
        {QStringLiteral("魔羯座"), QStringLiteral("1222"), QStringLiteral("0119")},
        {QStringLiteral("水瓶座"), QStringLiteral("0120"), QStringLiteral("0218")},
        {QStringLiteral("双鱼座"), QStringLiteral("0219"), QStringLiteral("0320")},
    }};
    return signs;
}

// The returned references are ignored; calling an accessor is what constructs its static. Later
// calls find them built and do no further work. The term minutes are absent because they are a
// compile-time constant.
void InitCalendarTables()
{
    // Build the text tables now rather than during the first paint.
    HeavenlyStems();
    EarthlyBranches();
    ZodiacAnimals();
    ChineseNumerals();
    SolarTermNames();
    SolarFestivals();
    LunarFestivals();
    StarSigns();
}

} // namespace qm::selvane
