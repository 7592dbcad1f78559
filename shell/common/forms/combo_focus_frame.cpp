#include "shell/common/forms/combo_focus_frame.h"

#include "shell/common/image_list.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace qm {

ComboFocusFrame::ComboFocusFrame(const QRect& geometry, QWidget* parent)
    : QFrame(parent)
{
    setGeometry(geometry);
    setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(159,159,159); background: white; }"));
    auto* mask = new QWidget(this);
    mask->setGeometry(1, 1, geometry.width() - 2, geometry.height() - 2);
    // The list reaches 2 pixels beyond the mask on every side but the right, where its own arrow
    // lies under the arrow picture.
    m_combo = new QComboBox(mask);
    m_combo->setGeometry(-2, -2, mask->width() + 5, mask->height() + 4);
    m_combo->setEditable(false);
    m_combo->installEventFilter(this);
    m_arrow = new QLabel(mask);
    m_arrow->setGeometry(mask->width() - 16, 0, 16, 16);
    m_arrow->setPixmap(ImageList::imgLst(IdleFace));
    m_arrow->setEnabled(false);
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool ComboFocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_combo && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_arrow->setPixmap(ImageList::imgLst(event->type() == QEvent::FocusIn ? FocusFace : IdleFace));
    return QFrame::eventFilter(watched, event);
}

} // namespace qm
