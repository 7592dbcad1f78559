/*
 * The title "日志" is all this panel adds to what PanelForm shows.
 */
#pragma once

#include "shell/panels/panel_form.h"

namespace qm {

class pRiZhi final : public PanelForm
{
    Q_OBJECT
public:
    explicit pRiZhi(QWidget* parent = nullptr)
        : PanelForm(QStringLiteral("日志"), parent)
    {
    }
};

} // namespace qm
