/*
 * Takes the name from a fixed table at index n - 1, so the range check comes first.
 */
#include "shell/common/dates/week_name.h"

#include <array>

namespace qm {

QString mdWeekName(int n)
{
    static constexpr std::array<char16_t[4], 7> names{
        u"星期日", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五", u"星期六"};
    if (n < 1 || n > 7)
        return {};
    return QString::fromUtf16(names[n - 1], 3);
}

} // namespace qm
