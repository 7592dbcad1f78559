#pragma once

#include "shell/panel.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace qm {

// The panels by name: one factory per panel, registered by the start routine; a panel is made on
// first use, hidden, as a child of the host (the main window's panel host). Whoever asks for a
// panel never needs to know its type.
class PanelRegistry
{
public:
    // Makes the panel as a child of `parent`.
    using Factory = std::function<std::unique_ptr<QWidget>(QWidget* parent)>;

    PanelRegistry() = default;
    // Deletes the panels it made that are still there, so they go before the services their
    // factories handed them.
    ~PanelRegistry();
    PanelRegistry(const PanelRegistry&) = delete;
    PanelRegistry& operator=(const PanelRegistry&) = delete;

    // Replaces an earlier factory of the same panel; a panel already made stays as it is.
    void registerPanel(Panel panel, Factory factory);
    bool isRegistered(Panel panel) const;
    // Where the panels are made; set before the first one is asked for.
    void setHost(QWidget* host) { m_host = host; }

    // The panel: made by its factory on the first call, hidden at the host's top-left corner,
    // the same widget afterwards. A panel without a factory (or whose factory makes none) is a
    // failure: null, told on the category "qm.shell".
    QWidget* panel(Panel panel);
    // The panel if it has been made, else null; makes nothing.
    QWidget* existing(Panel panel) const;

private:
    std::array<Factory, kPanelCount> m_factories;
    std::array<QPointer<QWidget>, kPanelCount> m_panels;
    QPointer<QWidget> m_host;
};

} // namespace qm
