#include "shell/face_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace qm {

FaceButton::FaceButton(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void FaceButton::setFace(const QPixmap& face)
{
    m_face = face;
    update();
}

void FaceButton::setCaption(const QPixmap& caption)
{
    m_caption = caption;
    update();
}

bool FaceButton::inside(const QPoint& pos) const
{
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
}

void FaceButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_face.isNull())
        p.drawPixmap(0, 0, m_face);
    if (!m_caption.isNull())
        p.drawPixmap((width() - m_caption.width()) / 2, (height() - m_caption.height()) / 2, m_caption);
}

void FaceButton::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered(inside(event->position().toPoint()));
}

void FaceButton::leaveEvent(QEvent*)
{
    emit hovered(false);
}

void FaceButton::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button());
}

void FaceButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (inside(event->position().toPoint()))
        emit released(event->button());
}

} // namespace qm
