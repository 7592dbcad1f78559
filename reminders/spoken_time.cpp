#include "reminders/spoken_time.h"

namespace qm {

namespace {

// The number piece of an hour: 2 is spoken "两" and has its own piece.
QString hourNumber(int n)
{
    return n == 2 ? QStringLiteral("02") : QString::number(n);
}

QStringList hourPieces24(int h)
{
    if (h <= 12 || h == 20)
        return {hourNumber(h)};
    return {QString::number(h / 10 * 10), QString::number(h % 10)};
}

QStringList hourPieces12(int h)
{
    if (h <= 5)
        return {QStringLiteral("taa"), hourNumber(h)};
    if (h <= 11)
        return {QStringLiteral("ta"), hourNumber(h)};
    if (h == 12)
        return {QStringLiteral("tp"), QStringLiteral("12")};
    if (h <= 18)
        return {QStringLiteral("tp"), hourNumber(h - 12)};
    return {QStringLiteral("tpp"), hourNumber(h - 12)};
}

QStringList minutePieces(int m)
{
    if (m <= 9)
        return {QStringLiteral("0"), QString::number(m)};
    if (m <= 12)
        return {QString::number(m)};
    QStringList pieces{QString::number(m / 10 * 10)};
    if (m % 10 != 0)
        pieces << QString::number(m % 10);
    return pieces;
}

} // namespace

QStringList spokenTimePieces(QTime time, HourStyle style)
{
    QStringList pieces{QStringLiteral("t")};
    pieces << (style == HourStyle::TwentyFourHour ? hourPieces24(time.hour()) : hourPieces12(time.hour()));
    pieces << QStringLiteral("d");
    pieces << minutePieces(time.minute());
    pieces << QStringLiteral("m");
    return pieces;
}

} // namespace qm
