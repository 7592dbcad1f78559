#pragma once

#include "panel_form.h"

namespace qm {

// The alarm panel, created hidden at start-up.
class pClock final : public PanelForm
{
    Q_OBJECT
public:
    explicit pClock(QWidget* parent = nullptr)
        : PanelForm(QStringLiteral("闹铃"), parent)
    {
    }

    // Rebuilds today's list of upcoming events (at start-up and on every change of day).
    void cGetJieri() { ++m_rebuilds; }
    int rebuildCount() const { return m_rebuilds; }
    // Shows page `page` of the panel (0: today's events).
    void cbnGoGo(int page) { m_page = page; }
    int page() const { return m_page; }

private:
    int m_rebuilds = 0;
    int m_page = 0;
};

} // namespace qm
