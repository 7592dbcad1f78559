/*
 * Builds panels on demand and remembers them by panel number through weak pointers. Factories and
 * the host are set first; panel() then runs a factory at the first request and hands out the same
 * widget later, while existing() only looks. Failures are logged and give null.
 */
#include "shell/panel_registry.h"

#include <QLoggingCategory>

namespace qm {
namespace {

Q_LOGGING_CATEGORY(lcShell, "qm.shell")

std::size_t slotOf(Panel panel)
{
    return static_cast<std::size_t>(panel);
}

} // namespace

PanelRegistry::~PanelRegistry()
{
    // A panel that its host has deleted already reads as null here, and deleting null does
    // nothing.
    for (QPointer<QWidget>& made : m_panels)
        delete made.data();
}

void PanelRegistry::registerPanel(Panel panel, Factory factory)
{
    m_factories[slotOf(panel)] = std::move(factory);
}

bool PanelRegistry::isRegistered(Panel panel) const
{
    return static_cast<bool>(m_factories[slotOf(panel)]);
}

QWidget* PanelRegistry::panel(Panel panel)
{
    QPointer<QWidget>& made = m_panels[slotOf(panel)];
    // If the widget has been destroyed since, the QPointer is null and the factory runs again.
    if (made)
        return made;
    const Factory& factory = m_factories[slotOf(panel)];
    if (!factory) {
        qCWarning(lcShell) << "no factory registered for the panel" << panelName(panel);
        return nullptr;
    }
    std::unique_ptr<QWidget> widget = factory(m_host);
    if (!widget) {
        qCWarning(lcShell) << "the factory of the panel" << panelName(panel) << "made no panel";
        return nullptr;
    }
    // Docked: hidden until chosen, even when the host is shown.
    widget->hide();
    widget->move(0, 0);
    made = widget.release(); // owned by the host, or deleted here at the end
    return made;
}

QWidget* PanelRegistry::existing(Panel panel) const
{
    return m_panels[slotOf(panel)].data();
}

} // namespace qm
