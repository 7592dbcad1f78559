/*
 * Draws the clock into a pixmap instead of a widget: setTime stores the hand lines and tells the
 * caller whether there is something new to show, and draw composes face, hands, hub and digital
 * strip from what is stored.
 */
#include "reminders/forms/clock_picture.h"

#include "shell/common/forms/fonts.h"
#include "shell/common/image_list.h"

#include <QPainter>

#include <algorithm>

namespace qm {

bool ClockPicture::setTime(QTime time)
{
    const std::array<ClockHands::Line, 3> hands = {
        ClockHands::secondHand(time), ClockHands::minuteHand(time), ClockHands::hourHand(time)};
    if (std::equal(hands.begin(), hands.end(), m_hands.begin(), [](const auto& a, const auto& b) {
            return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
        }))
        return false;
    m_hands = hands;
    return true;
}

QPixmap ClockPicture::draw(const QString& digitalTime) const
{
    // Filled at the first call and kept, so later calls copy the finished face and caption instead
    // of fetching the picture and setting the text again.
    if (m_face.isNull()) {
        m_face = QPixmap(88, 88);
        m_face.fill(Qt::transparent);
        QPainter p(&m_face);
        p.drawPixmap(0, 0, ImageList::picture(QStringLiteral("clock_face")));
        p.setFont(pointFont(FontName::Song, 7.5));
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawText(QRect(24, 53, 40, 10), Qt::AlignCenter, QStringLiteral("Tamsel"));
    }
    QPixmap picture(Size);
    // A new pixmap holds undefined pixels; without this the gap between dial and strip (rows 88 to
    // 95) could show garbage.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.drawPixmap(0, 0, m_face);
    p.setRenderHint(QPainter::Antialiasing);
    // Second red 1 px, minute purple 2 px, hour navy 3 px.
    const QPen pens[] = {QPen(QColor(255, 0, 0), 1), QPen(QColor(128, 0, 128), 2), QPen(QColor(0, 0, 128), 3)};
    for (std::size_t i = 0; i < m_hands.size(); ++i) {
        p.setPen(pens[i]);
        const ClockHands::Line& l = m_hands[i];
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(40, 40, 9, 9));

    // Smoothing serves the slanted hands and the round hub; the strip's edges lie on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(DigitalStrip, Qt::black);
    p.setFont(pixelFont(FontName::Song, 11));
    p.setPen(Qt::white);
    p.drawText(DigitalStrip, Qt::AlignCenter, digitalTime);
    return picture;
}

} // namespace qm
