#include "shell/common/forms/skin_button.h"

#include "shell/common/image_list.h"

#include <QMouseEvent>
#include <QPainter>

namespace qm {

SkinButton::SkinButton(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // The pointing hand of the skinned buttons (hot spot at 12, 1 on a 32 x 32 cursor).
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

SkinButton::SkinButton(int normalFace, int hoverFace, int pressedFace, QSize size, QWidget* parent)
    : SkinButton(parent)
{
    setFixedSize(size);
    m_faces = {ImageList::imgLst(normalFace), ImageList::imgLst(hoverFace), ImageList::imgLst(pressedFace)};
}

void SkinButton::stretchFaces()
{
    for (QPixmap& face : m_faces) {
        if (!face.isNull() && face.size() != size())
            face = face.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    update();
}

void SkinButton::setFace(const QPixmap& face)
{
    m_faces.fill(face);
    update();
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
    const QPixmap& face = m_faces[static_cast<std::size_t>(m_face)];
    if (!face.isNull())
        p.drawPixmap(0, 0, face);
    if (!m_caption.isNull())
        p.drawPixmap((width() - m_caption.width()) / 2, (height() - m_caption.height()) / 2, m_caption);
}

bool SkinButton::inside(const QPointF& pos) const
{
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
}

void SkinButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool in = inside(event->position());
    paintFace(in ? Face::Hover : Face::Normal);
    emit hovered(in);
}

void SkinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        paintFace(Face::Pressed);
    emit pressed(event->button());
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        paintFace(Face::Normal);
    if (!inside(event->position()))
        return;
    emit released(event->button());
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void SkinButton::leaveEvent(QEvent*)
{
    // A disabled button is told of the pointer leaving too; its face stays the owner's.
    if (isEnabled())
        paintFace(Face::Normal);
    emit hovered(false);
}

} // namespace qm
