#pragma once

#include <QString>

namespace qm {

// The time left of a game clock counted in tenths of a second, as the puzzle and box pushing show
// it: whole minutes, "分", the seconds of the minute, "秒", without leading zeros (2399 gives
// "3分59秒", 5 gives "0分0秒").
inline QString gameClockText(int tenths)
{
    return QStringLiteral("%1分%2秒").arg(tenths / 600).arg(tenths / 10 % 60);
}

} // namespace qm
