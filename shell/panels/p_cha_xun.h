/*
 * Gives PanelForm the title "查询" and adds no contents of its own.
 */
#pragma once

#include "shell/panels/panel_form.h"

namespace qm {

class pChaXun final : public PanelForm
{
    Q_OBJECT
public:
    explicit pChaXun(QWidget* parent = nullptr)
        : PanelForm(QStringLiteral("查询"), parent)
    {
    }
};

} // namespace qm
