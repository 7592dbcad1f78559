#include "shell/common/forms/box_guard.h"

#include "platform/message_box.h"
#include "shell/common/failure_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <utility>

namespace qm {

BoxGuard::BoxGuard(MessageBoxService& messages, QWidget* form)
    : QObject(form)
    , m_messages(messages)
    , m_form(form)
{
    // Clicks reach the control under the pointer first; the guard has to see them before.
    qApp->installEventFilter(this);
}

BoxGuard::~BoxGuard()
{
    qApp->removeEventFilter(this);
}

void BoxGuard::add(QWidget* box, Check check)
{
    m_boxes.append({box, std::move(check)});
}

const BoxGuard::Box* BoxGuard::find(const QWidget* box) const
{
    for (const Box& b : m_boxes) {
        if (b.widget == box)
            return &b;
    }
    return nullptr;
}

bool BoxGuard::check(QWidget* box)
{
    const Box* b = find(box);
    if (!b || m_checking)
        return true;
    const std::optional<QString> error = b->check();
    if (!error)
        return true;
    // The message box and the focus coming back make this or another box lose the focus again:
    // no check runs until both are done.
    m_checking = true;
    m_messages.inform(failureTitle(), *error);
    box->setFocus(Qt::OtherFocusReason);
    m_checking = false;
    return false;
}

QWidget* BoxGuard::focusedBox() const
{
    QWidget* focus = m_form->window()->focusWidget();
    if (!focus || !find(focus) || !focus->isVisible() || !focus->isEnabled())
        return nullptr;
    return focus;
}

bool BoxGuard::allowLeave()
{
    QWidget* box = focusedBox();
    return !box || check(box);
}

bool BoxGuard::checkAll(const QWidget* area)
{
    if (!area)
        area = m_form;
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        QWidget* box = m_boxes[i].widget;
        if (!box || (box != area && !area->isAncestorOf(box)))
            continue;
        // A text the form put in a line edit (loaded, or corrected by a check) is as good as it
        // was when it came: only what was typed since, or the box being typed in, is checked.
        const auto* edit = qobject_cast<const QLineEdit*>(box);
        if (edit && !edit->isModified() && box->window()->focusWidget() != box)
            continue;
        if (!check(box))
            return false;
    }
    return true;
}

bool BoxGuard::allowLeaving(const QWidget* area)
{
    if (!area)
        return true;
    const QList<BoxGuard*> guards = area->findChildren<BoxGuard*>();
    for (BoxGuard* guard : guards) {
        if (!guard->allowLeave())
            return false;
    }
    return true;
}

bool BoxGuard::inForm(const QWidget* widget) const
{
    return widget == m_form || m_form->isAncestorOf(widget);
}

bool BoxGuard::pressEvent(QWidget* target)
{
    const bool answered = std::exchange(m_pressAnswered, false);
    m_swallowRelease = false;
    if (!inForm(target))
        return false;
    if (!answered) {
        QWidget* box = focusedBox();
        if (!box || box == target || box->isAncestorOf(target) || check(box))
            return false;
    }
    m_swallowRelease = true;
    return true;
}

bool BoxGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !find(widget))
            return false;
        if (!widget->isVisible() || !widget->isEnabled())
            return false; // its page or panel went, or a cover came: nobody is leaving it
        // A click that takes the focus moves it before the press itself arrives: that press is
        // answered here and stopped below.
        if (!check(widget) && reason == Qt::MouseFocusReason)
            m_pressAnswered = true;
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return pressEvent(widget);
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease && inForm(widget)) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace qm
