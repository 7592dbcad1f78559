#include "shell/common/forms/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace qm {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void PictureBox::setPixmap(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    const QRect picture(QPoint(0, 0), m_picture.deviceIndependentSize().toSize());
    for (const QRect& r : event->region()) {
        const QRect part = r & picture;
        if (part.isEmpty())
            continue;
        // A clip of one rectangle lets the painter copy the picture's rows straight across.
        p.setClipRect(part);
        p.drawPixmap(part, m_picture, part);
    }
}

} // namespace qm
