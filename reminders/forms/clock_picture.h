#pragma once

#include "reminders/clock_hands.h"

#include <QPixmap>
#include <QTime>

#include <array>

namespace qm {

// The home page's clock drawn as one 88 x 108 picture: the 88 x 88 dial (the face picture,
// three line hands, the hub and the small brand caption) and, 8 pixels under it, the digital
// time in white on a black 88 x 12 strip. See-through around the dial and between the two.
class ClockPicture
{
public:
    static constexpr QSize Size{88, 108};
    static constexpr QRect DigitalStrip{0, 96, 88, 12};

    // Moves the hands to `time`; whether any of them moved.
    bool setTime(QTime time);
    const ClockHands::Line& hand(int i) const { return m_hands.at(static_cast<std::size_t>(i)); }

    // The clock with the hands where they are and `digitalTime` under the dial.
    QPixmap draw(const QString& digitalTime) const;

private:
    std::array<ClockHands::Line, 3> m_hands{}; // second, minute, hour
    mutable QPixmap m_face; // the face with its caption, drawn once
};

} // namespace qm
