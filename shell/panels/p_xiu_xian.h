/*
 * A PanelForm titled "休闲中心", with nothing added to the base class.
 */
#pragma once

#include "shell/panels/panel_form.h"

namespace qm {

class pXiuXian final : public PanelForm
{
    Q_OBJECT
public:
    explicit pXiuXian(QWidget* parent = nullptr)
        : PanelForm(QStringLiteral("休闲中心"), parent)
    {
    }
};

} // namespace qm
