/*
 * Paints what MonthModel computes, looking up the stored colours anew on each call. A region is
 * first filled with its background, which erases the previous content, and then gets its lines and
 * texts. The routines set the pen and font they need, so they do not depend on what the painter
 * was left with. drawNavBox is separate from the month view: it needs no model or properties and
 * serves the navigation boxes.
 */
#include "calendar_control/widget/month_painter.h"

#include "calendar_control/widget/ole_color.h"

#include <QPainter>
#include <QPolygon>

namespace qm::selvane {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kLight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);

// A one-pixel bevel around `r`: `topLeft` on the top and left sides, `bottomRight` on the others.
void drawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // The second colour is drawn last and therefore owns the bottom-left and top-right corner
    // pixels.
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// The glyph of a navigation button, a small triangle centred in its rectangle: 1 pointing left,
// 2 pointing right, 3 pointing down.
void drawGlyph(QPainter& painter, const QRect& r, int button)
{
    // For button 1 the rectangle from (1, 2) to (12, 18) has its centre at (6, 10), so the tip
    // lies at (4, 10) and the base at x = 7 from y = 7 to 13.
    const QPoint c = r.center();
    QPolygon triangle;
    switch (button) {
    case 1:
        triangle << QPoint(c.x() - 2, c.y()) << QPoint(c.x() + 1, c.y() - 3) << QPoint(c.x() + 1, c.y() + 3);
        break;
    case 2:
        triangle << QPoint(c.x() + 2, c.y()) << QPoint(c.x() - 1, c.y() - 3) << QPoint(c.x() - 1, c.y() + 3);
        break;
    default:
        triangle << QPoint(c.x(), c.y() + 2) << QPoint(c.x() - 3, c.y() - 1) << QPoint(c.x() + 3, c.y() - 1);
        break;
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    // The brush is put back so that shapes drawn later with this painter are not filled black.
    painter.setBrush(Qt::NoBrush);
}

} // namespace

// Keeps references, not copies: the model and the properties must outlive the painter, and a
// change to them shows in the next draw call.
MonthPainter::MonthPainter(const MonthModel& model, const SelvaneProperties& properties)
    : m_model(model)
    , m_properties(properties)
{
}

QFont MonthPainter::textFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"), QStringLiteral("SimSun")});
    // MonthModel centres its texts on the assumption of 12 pixels per Chinese character, so
    // another size here would shift them off centre.
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias); // crisp strokes, as the bitmap font drew them
    return font;
}

void MonthPainter::drawText(QPainter& painter, const MonthModel::Text& text)
{
    painter.setPen(text.color);
    // The rectangle is just a roomy bound; left and top alignment make text.pos the corner where
    // the text begins.
    painter.drawText(QRect(text.pos, QSize(400, 16)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.text);
}

// The two bevels use up two pixels on each side, which is why the regions of MonthModel start at 2
// and end at width - 3.
void MonthPainter::drawFrame(QPainter& painter) const
{
    const QRect outer(0, 0, m_model.width(), MonthModel::kHeight);
    drawBevel(painter, outer, kLight, kDarkShadow); // raised outer
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), kShadow, kHighlight); // sunken inner
}

void MonthPainter::drawSeparators(QPainter& painter) const
{
    painter.setPen(Qt::black);
    for (const QLine& line : m_model.separatorLines())
        painter.drawLine(line);
}

void MonthPainter::drawDateGrid(QPainter& painter) const
{
    painter.fillRect(m_model.gridRect(), colorFromOle(m_properties.dateBackColor));
    painter.setPen(colorFromOle(m_properties.gridLinesColor));
    if (m_properties.showHorizontalGrid) {
        for (const QLine& line : m_model.horizontalGridLines())
            painter.drawLine(line);
    }
    if (m_properties.showVerticalGrid) {
        for (const QLine& line : m_model.verticalGridLines())
            painter.drawLine(line);
    }
    painter.setFont(textFont());
    const QColor select = colorFromOle(m_properties.selectColor);
    for (const auto& cell : m_model.dayCells(m_properties.value)) {
        // The selection must be filled before the texts, or it would cover them. It leaves the
        // grid lines alone, because the cell rectangle excludes them.
        if (cell.selected)
            painter.fillRect(cell.rect, select);
        drawText(painter, cell.number);
        if (cell.line)
            drawText(painter, *cell.line);
    }
}

void MonthPainter::drawSolarTermBar(QPainter& painter) const
{
    painter.fillRect(m_model.barRect(), colorFromOle(m_properties.bottomBackColor));
    painter.setFont(textFont());
    for (const auto& text : m_model.termBar(m_properties.value))
        drawText(painter, text);
}

void MonthPainter::drawLunarTitle(QPainter& painter) const
{
    painter.fillRect(m_model.titleRect(), colorFromOle(m_properties.titleBackColor));
    painter.setFont(textFont());
    for (const auto& text : m_model.title(m_properties.value))
        drawText(painter, text);
}

void MonthPainter::drawWeekHeader(QPainter& painter) const
{
    painter.fillRect(m_model.weekRect(), colorFromOle(m_properties.weekBackColor));
    painter.setFont(textFont());
    for (const auto& text : m_model.weekHeader(m_properties.big))
        drawText(painter, text);
}

// The vertical grid lines begin in row 45, which is a separator row; drawing the separators last
// covers those pixels.
void MonthPainter::drawAll(QPainter& painter) const
{
    drawFrame(painter);
    drawDateGrid(painter);
    drawWeekHeader(painter);
    drawSolarTermBar(painter);
    drawLunarTitle(painter);
    drawSeparators(painter);
}

void MonthPainter::drawNavBox(QPainter& painter, const QColor& background, int pressed)
{
    painter.fillRect(QRect(0, 0, MonthModel::kBoxWidth, MonthModel::kBoxHeight), background);
    // Buttons count from 1, so a `pressed` of 0 matches none and leaves all three raised. Swapping
    // the two bevel colours is what makes a button look sunken.
    for (int b = 1; b <= 3; ++b) {
        const QRect r = MonthModel::navButtonRect(b);
        drawGlyph(painter, r, b);
        if (b == pressed)
            drawBevel(painter, r, kShadow, kHighlight); // sunken
        else
            drawBevel(painter, r, kHighlight, kShadow); // raised
    }
}

} // namespace qm::selvane
