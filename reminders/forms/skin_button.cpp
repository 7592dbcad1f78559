/*
 * Holds one current face: the mouse handlers choose it through paintFace, which schedules a
 * repaint only on a change, and paintEvent draws it with the caption on top. A release only emits
 * a signal, so the pressed face stays until a move, a leave or the owner's paintFace call.
 */
#include "reminders/forms/skin_button.h"

#include "shell/common/image_list.h"

#include <QMouseEvent>
#include <QPainter>

namespace qm {

SkinButton::SkinButton(int normalFace, int hoverFace, int pressedFace, QSize size, QWidget* parent)
    : QWidget(parent)
    , m_faces{normalFace, hoverFace, pressedFace}
{
    setFixedSize(size);
    setMouseTracking(true);
    // The pointing hand of the panel's buttons (hot spot at 12, 1 on a 32 x 32 cursor).
    setCursor(Qt::PointingHandCursor);
}

void SkinButton::setCaption(const QPixmap& caption)
{
    m_caption = caption;
    update();
}

void SkinButton::paintFace(Face face)
{
    if (m_face == face)
        return;
    m_face = face;
    update();
}

void SkinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, ImageList::imgLst(m_faces[static_cast<int>(m_face)]));
    if (!m_caption.isNull())
        p.drawPixmap(0, 0, m_caption);
}

bool SkinButton::inside(const QPointF& pos) const
{
    // Both edges count: at width 60, x = 60 is still inside.
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
}

void SkinButton::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held, moves also arrive from outside the widget.
    paintFace(inside(event->position()) ? Face::Hover : Face::Normal);
}

void SkinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        paintFace(Face::Pressed);
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && inside(event->position()))
        emit released();
}

void SkinButton::leaveEvent(QEvent*)
{
    paintFace(Face::Normal);
}

} // namespace qm
