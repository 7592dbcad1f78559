#pragma once

#include <QDateTime>

namespace qm::selvane {

// The persisted properties of the calendar control, with their defaults. Colours are
// 0x00BBGGRR values (see colorFromOle). `value` is the selected date; a new control sets it to
// today's date.
struct SelvaneProperties
{
    quint32 bottomBackColor = 0xC0C0C0; // light grey
    quint32 dateBackColor = 0xE0E0E0; // lighter grey
    quint32 gridLinesColor = 0x800000; // dark blue
    quint32 selectColor = 0xFFC0C0; // light blue
    bool showVerticalGrid = true;
    bool showHorizontalGrid = true;
    quint32 titleBackColor = 0xC0C0C0;
    quint32 weekBackColor = 0xFFFFC0; // light cyan
    QDateTime value;
    qint16 big = 0; // not 0: the weekday header uses formal numerals
};

} // namespace qm::selvane
