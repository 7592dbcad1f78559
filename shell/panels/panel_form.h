#pragma once

#include "shell/common/forms/panel_page.h"

class QLabel;

namespace qm {

// A panel of the main window whose contents come with the panel's own subsystem; until then it
// shows its name.
class PanelForm : public PanelPage
{
    Q_OBJECT
public:
    PanelForm(const QString& title, QWidget* parent = nullptr);

protected:
    QLabel* titleLabel() const { return m_title; }

private:
    QLabel* m_title;
};

} // namespace qm
