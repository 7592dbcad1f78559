#pragma once

#include "calendar_control/widget/month_model.h"
#include "calendar_control/widget/selvane_properties.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace qm::selvane {

// Draws the month view's regions from a MonthModel and the control's properties with QPainter.
// Each routine fills its own region and draws only into it, so a caller repaints exactly the
// parts a change touches.
class MonthPainter
{
public:
    MonthPainter(const MonthModel& model, const SelvaneProperties& properties);

    // The control's text font: 宋体 (or its stand-in) 9 points, 12 pixels high.
    static QFont textFont();

    void drawFrame(QPainter& painter) const;
    void drawSeparators(QPainter& painter) const;
    void drawDateGrid(QPainter& painter) const;
    void drawSolarTermBar(QPainter& painter) const;
    void drawLunarTitle(QPainter& painter) const;
    void drawWeekHeader(QPainter& painter) const;
    // Everything above, in the order a new or resized control draws it.
    void drawAll(QPainter& painter) const;

    // A navigation box (64 x 20): its background and its three buttons raised, or with button
    // `pressed` (1 or 2) sunken.
    static void drawNavBox(QPainter& painter, const QColor& background, int pressed = 0);

private:
    static void drawText(QPainter& painter, const MonthModel::Text& text);

    const MonthModel& m_model;
    const SelvaneProperties& m_properties;
};

} // namespace qm::selvane
