/*
 * Keeps the three hand lines of a small clock widget and paints them over the face: setTime stores
 * new lines and asks for a repaint only when an end point differs, and paintEvent draws everything
 * from the stored lines.
 */
#include "reminders/forms/clock_dial.h"

#include "shell/common/forms/fonts.h"
#include "shell/common/image_list.h"

#include <QPainter>

namespace qm {

ClockDial::ClockDial(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(88, 88);
}

void ClockDial::setTime(QTime time)
{
    const std::array<ClockHands::Line, 3> hands = {
        ClockHands::secondHand(time), ClockHands::minuteHand(time), ClockHands::hourHand(time)};
    if (std::equal(hands.begin(), hands.end(), m_hands.begin(), [](const auto& a, const auto& b) {
            return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
        }))
        return;
    m_hands = hands;
    update();
}

void ClockDial::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, ImageList::picture(QStringLiteral("clock_face")));
    p.setFont(pointFont(FontName::Song, 7.5));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(QRect(24, 53, 40, 10), Qt::AlignCenter, QStringLiteral("Tamsel"));
    p.setRenderHint(QPainter::Antialiasing);
    // Second red 1 px, minute purple 2 px, hour navy 3 px.
    const QPen pens[] = {QPen(QColor(255, 0, 0), 1), QPen(QColor(128, 0, 128), 2), QPen(QColor(0, 0, 128), 3)};
    // Drawn in array order, so the minute hand lies over the second hand and the hour hand over
    // both.
    for (int i = 0; i < 3; ++i) {
        p.setPen(pens[i]);
        const ClockHands::Line& l = m_hands[i];
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Nine pixels from 40 put the hub's centre at 44.5, and drawing it last lays it over the
    // hands.
    p.drawEllipse(QRectF(40, 40, 9, 9));
}

} // namespace qm
