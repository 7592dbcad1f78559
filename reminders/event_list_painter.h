#pragma once

#include "reminders/event_list.h"

#include <QFont>
#include <QImage>

class QPainter;

namespace qm {

// Draws the upcoming-events list the way the list box shows it: every line at its row in its
// colour over the background picture. Lines below the box's height are cut off.
class EventListPainter
{
public:
    static constexpr int Width = 438;
    static constexpr int Height = 317;

    // The lines only, with the painter's font.
    static void paintLines(QPainter& painter, const EventList& list);
    // The background picture `backgroundImage` of the picture list, then the lines in `font`.
    static QImage render(const EventList& list, int backgroundImage, const QFont& font);
};

} // namespace qm
