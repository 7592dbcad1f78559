/*
 * Paints a finished event list, either onto a caller's painter or into a new image with a
 * background.
 */
#include "reminders/event_list_painter.h"

#include "shell/common/image_list.h"

#include <QFontMetrics>
#include <QPainter>

namespace qm {

void EventListPainter::paintLines(QPainter& painter, const EventList& list)
{
    const int ascent = QFontMetrics(painter.font()).ascent();
    for (const EventLine& line : list.lines) {
        // drawText takes the baseline, hence the ascent added to the top edge below.
        painter.setPen(QColor::fromRgb(line.colour));
        // Each line's position is the top-left corner of its text.
        painter.drawText(line.position() + QPoint(0, ascent), line.text);
    }
}

QImage EventListPainter::render(const EventList& list, int backgroundImage, const QFont& font)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so white covers whatever the background leaves free.
    image.fill(Qt::white);
    QPainter painter(&image);
    const QImage background = ImageList::gImgLstImage(backgroundImage);
    if (!background.isNull())
        painter.drawImage(0, 0, background);
    // The font must be set before paintLines, which takes the ascent from it.
    painter.setFont(font);
    paintLines(painter, list);
    return image;
}

} // namespace qm
