/*
 * Refuses user input to a set of widgets and their descendants through an event filter on the
 * application, which is installed only while the block is on.
 */
#include "shell/common/forms/input_block.h"

#include "shell/common/forms/user_input.h"

#include <QApplication>
#include <QWidget>

namespace qm {

InputBlock::InputBlock(const QList<QWidget*>& widgets, QObject* parent)
    : QObject(parent)
{
    // Kept as guarded pointers: a widget deleted later turns null and is skipped by the filter.
    for (QWidget* w : widgets)
        m_widgets.append(w);
}

InputBlock::~InputBlock()
{
    setBlocking(false);
}

void InputBlock::setBlocking(bool on)
{
    // Installing the filter again would move it ahead of filters added since.
    if (on == m_on)
        return;
    m_on = on;
    // On the application, so the input is refused before any filter of the widgets' own.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_on || !watched->isWidgetType() || !isUserInput(event->type()))
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    for (const QPointer<QWidget>& w : std::as_const(m_widgets)) {
        if (w && (w == widget || w->isAncestorOf(widget)))
            return true;
    }
    return false;
}

} // namespace qm
