#pragma once

#include <QTime>

namespace qm {

// The analog clock of the home page: three line hands on an 88 × 88 face, turning about
// (44, 44). Angles are whole degrees clockwise from twelve o'clock; the hour hand moves on in
// steps of 6 degrees every 12 minutes.
class ClockHands
{
public:
    struct Line
    {
        float x1 = 0; // end of the short tail behind the hub
        float y1 = 0;
        float x2 = 0; // tip
        float y2 = 0;
    };

    struct Angles
    {
        int second = 0;
        int minute = 0;
        int hour = 0; // 0 at midnight, 360 from 12:00 to 12:11
    };

    static constexpr int Centre = 44;
    static constexpr int SecondTail = 10;
    static constexpr int SecondLength = 34;
    static constexpr int MinuteTail = 6;
    static constexpr int MinuteLength = 25;
    static constexpr int HourTail = 6;
    static constexpr int HourLength = 19;

    static Angles anglesAt(QTime time);
    // The line of a hand at angle `degrees` with tail `tail` and length `length`; an angle of
    // 360 or more points straight up.
    static Line handLine(int degrees, int tail, int length);

    // The three hands at `time`: second, minute, hour.
    static Line secondHand(QTime time);
    static Line minuteHand(QTime time);
    static Line hourHand(QTime time);

    // The digital time shown under the clock: "hh点mm分ss秒".
    static QString digitalTime(QTime time);
};

} // namespace qm
