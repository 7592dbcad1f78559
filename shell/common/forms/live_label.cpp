#include "shell/common/forms/live_label.h"

#include <QLabel>
#include <QPainter>

namespace qm {

LiveLabel::LiveLabel(QWidget* parent, const QRect& geometry, const QString& text, const LabelLook& look)
    : AnimationLabel(parent)
    , m_look(look)
    , m_text(text)
{
    applyLookFont(this, m_look);
    if (!m_look.alignment)
        m_look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QRect at = geometry;
    if (at.width() <= 0 || at.height() <= 0) {
        // As large as a label with this text and font.
        QLabel probe(text);
        probe.setFont(font());
        const QSize hint = probe.sizeHint();
        at.setSize(QSize(at.width() > 0 ? at.width() : hint.width(), hint.height()));
    }
    setGeometry(at);
    setPixmap(draw());
    m_drawn = true;
}

void LiveLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_drawn = isVisible();
    if (m_drawn)
        showFrame(draw());
}

void LiveLabel::showEvent(QShowEvent* event)
{
    if (!m_drawn) {
        setPixmap(draw());
        m_drawn = true;
    }
    AnimationLabel::showEvent(event);
}

QPixmap LiveLabel::draw() const
{
    QPixmap picture(size());
    picture.fill(m_look.background.isValid() ? m_look.background : QColor(Qt::transparent));
    QPainter p(&picture);
    p.setFont(font());
    p.setPen(m_look.color.isValid() ? m_look.color : palette().color(QPalette::WindowText));
    p.drawText(picture.rect(), static_cast<int>(m_look.alignment), m_text);
    return picture;
}

} // namespace qm
