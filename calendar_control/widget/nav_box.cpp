/*
 * Shows a small box of three buttons and turns mouse input into signals, leaving their meaning to
 * the owner. Setters store the look and schedule a repaint.
 */
#include "calendar_control/widget/nav_box.h"

#include "calendar_control/widget/month_model.h"
#include "calendar_control/widget/month_painter.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace qm::selvane {

NavBox::NavBox(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(MonthModel::kBoxWidth, MonthModel::kBoxHeight);
}

void NavBox::setBackground(const QColor& color)
{
    m_background = color;
    update();
}

void NavBox::setPressedButton(int button)
{
    m_pressed = button;
    update();
}

void NavBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MonthPainter::drawNavBox(painter, m_background, m_pressed);
}

void NavBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Tested before the buttons, so a label wins where it overlaps one.
    if (qobject_cast<QLabel*>(childAt(pos))) {
        emit labelPressed();
        return;
    }
    if (const int button = MonthModel::navButtonAt(pos))
        emit buttonPressed(button);
}

void NavBox::mouseReleaseEvent(QMouseEvent*)
{
    // Qt sends the release to the widget that took the press, so a held arrow is stopped even
    // after the pointer has left.
    emit released();
}

} // namespace qm::selvane
