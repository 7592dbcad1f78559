#pragma once

#include "reminders/clock_hands.h"

#include <QWidget>

#include <array>

namespace qm {

// The home page's 88 x 88 clock: the face picture, three line hands, the hub and the small
// brand caption.
class ClockDial final : public QWidget
{
public:
    explicit ClockDial(QWidget* parent = nullptr);

    void setTime(QTime time);
    const ClockHands::Line& hand(int i) const { return m_hands.at(i); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<ClockHands::Line, 3> m_hands{}; // second, minute, hour
};

} // namespace qm
