/*
 * Converts a time into whole-degree hand angles and those into line end points, using the fixed
 * centre, tails and lengths of the face.
 */
#include "reminders/clock_hands.h"

#include <QString>

#include <cmath>

namespace qm {

namespace {

constexpr double kPi = 3.1415926;

float sinDeg(int degrees)
{
    return static_cast<float>(std::sin(degrees * kPi / 180));
}

} // namespace

ClockHands::Angles ClockHands::anglesAt(QTime time)
{
    Angles a;
    a.second = time.second() * 6;
    a.minute = time.minute() * 6;
    // Integer division makes the 12-minute steps: 15:40 gives 450 + 6 * 3 = 468, then 108 after
    // the subtraction. The largest sum is 714, so subtracting once is enough.
    a.hour = time.hour() * 30 + 6 * (time.minute() / 12);
    if (a.hour > 360)
        a.hour -= 360;
    return a;
}

ClockHands::Line ClockHands::handLine(int degrees, int tail, int length)
{
    const float c = Centre;
    if (degrees >= 360)
        return {c, c + tail, c, c - length};
    // Since y grows downwards, the tip subtracts the cosine, written as sinDeg(90 - degrees). At
    // 90 degrees with tail 10 and length 34 the line runs from (34, 44) to (78, 44).
    return {c - tail * sinDeg(degrees),
            c + tail * sinDeg(90 - degrees),
            c + length * sinDeg(degrees),
            c - length * sinDeg(90 - degrees)};
}

ClockHands::Line ClockHands::secondHand(QTime time)
{
    return handLine(anglesAt(time).second, SecondTail, SecondLength);
}

ClockHands::Line ClockHands::minuteHand(QTime time)
{
    return handLine(anglesAt(time).minute, MinuteTail, MinuteLength);
}

ClockHands::Line ClockHands::hourHand(QTime time)
{
    return handLine(anglesAt(time).hour, HourTail, HourLength);
}

QString ClockHands::digitalTime(QTime time)
{
    return time.toString(QStringLiteral("hh点mm分ss秒"));
}

} // namespace qm
