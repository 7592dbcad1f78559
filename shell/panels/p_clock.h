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

private:
    int m_rebuilds = 0;
};

} // namespace qm
