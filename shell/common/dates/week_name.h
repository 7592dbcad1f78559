#pragma once

#include <QString>

namespace qm {

// The Chinese name of weekday n, counted from Sunday: 1 "星期日", 2 "星期一" ... 7 "星期六";
// any other number gives the empty text.
QString mdWeekName(int n);

} // namespace qm
