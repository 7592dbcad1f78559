#pragma once

#include <QStringList>
#include <QTime>

namespace qm {

// How the time is spoken: the 12-hour rule names the period of the day before the hour.
enum class HourStyle { TwelveHour, TwentyFourHour };

// The spoken-time pieces of `time` in playing order, as base names of the recorded files:
// "t", the hour pieces, "d", the minute pieces, "m". For example 14:05 gives
// t 10 4 d 0 5 m on the 24-hour rule and t tp 02 d 0 5 m on the 12-hour rule.
QStringList spokenTimePieces(QTime time, HourStyle style);

} // namespace qm
