#include "shell/common/forms/cover.h"

#include "shell/common/forms/user_input.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qm {

namespace {

bool within(const QWidget* outer, const QWidget* widget)
{
    return outer && widget && (outer == widget || outer->isAncestorOf(widget));
}

} // namespace

Cover::Cover(QObject* parent)
    : QObject(parent)
{
}

Cover::~Cover()
{
    uncover();
}

void Cover::cover(QWidget* what, QWidget* keepFocusIn)
{
    cover(QList<QWidget*>{what}, keepFocusIn);
}

void Cover::cover(const QList<QWidget*>& what, QWidget* keepFocusIn)
{
    uncover();
    if (!keepFocusIn)
        return;
    m_keep = keepFocusIn;
    for (QWidget* w : what) {
        if (w)
            addParts(w);
    }
    QWidget* focus = keepFocusIn->window()->focusWidget();
    const bool focusCovered = covers(focus);
    m_focusBefore = focusCovered ? focus : nullptr;
    m_covering = true;
    for (const Part& p : std::as_const(m_parts))
        p.widget->setEnabled(false);
    qApp->installEventFilter(this);
    m_keepDestroyed = connect(keepFocusIn, &QObject::destroyed, this, &Cover::uncover);
    if (focusCovered)
        keepFocus();
}

void Cover::addParts(QWidget* widget)
{
    if (widget == m_keep || covers(widget))
        return;
    if (widget->isAncestorOf(m_keep)) {
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                addParts(child);
        }
        return;
    }
    m_parts.append({widget, widget->testAttribute(Qt::WA_ForceDisabled), !widget->isHidden()});
}

void Cover::keepFocus()
{
    // The first widget of the open part that takes the focus with the Tab key.
    QWidget* w = m_keep;
    do {
        if (within(m_keep, w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            (w == m_keep || w->isVisibleTo(m_keep))) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    } while (w && w != m_keep);
}

void Cover::uncover()
{
    if (!m_covering)
        return;
    m_covering = false;
    qApp->removeEventFilter(this);
    disconnect(m_keepDestroyed);
    for (auto it = m_parts.crbegin(); it != m_parts.crend(); ++it) {
        if (it->widget && !it->disabledBefore)
            it->widget->setEnabled(true);
    }
    m_parts.clear();
    // The focus goes back to where the cover found it, unless it has moved on past the prompt.
    QWidget* before = m_focusBefore;
    m_focusBefore = nullptr;
    if (before && before->isVisible() && before->isEnabled()) {
        QWidget* focus = before->window()->focusWidget();
        if (!focus || !m_keep || within(m_keep, focus) || m_keep->isHidden())
            before->setFocus(Qt::OtherFocusReason);
    }
    m_keep = nullptr;
}

bool Cover::covers(const QWidget* widget) const
{
    if (!widget)
        return false;
    for (const Part& p : m_parts) {
        if (within(p.widget, widget))
            return true;
    }
    return false;
}

bool Cover::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_covering || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (isUserInput(event->type()))
        return covers(widget);
    // Sent once the widget itself was hidden and the focus has moved on from it; a window that
    // hides hides its children without hiding them for good, and sends none of them this.
    if (event->type() != QEvent::HideToParent)
        return false;
    if (widget == m_keep) {
        uncover();
        return false;
    }
    for (const Part& p : std::as_const(m_parts)) {
        if (p.widget == widget && p.shown) {
            uncover();
            emit partHidden();
            break;
        }
    }
    return false;
}

} // namespace qm
