/*
 * Passes the title "通讯录" to PanelForm, which does all the showing.
 */
#pragma once

#include "shell/panels/panel_form.h"

namespace qm {

class pTongXun final : public PanelForm
{
    Q_OBJECT
public:
    explicit pTongXun(QWidget* parent = nullptr)
        : PanelForm(QStringLiteral("通讯录"), parent)
    {
    }
};

} // namespace qm
