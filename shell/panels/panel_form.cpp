/*
 * Puts the panel's title in a teal label across its top and passes the same text on to PanelPage.
 */
#include "shell/panels/panel_form.h"

#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"

#include <QLabel>

namespace qm {

PanelForm::PanelForm(const QString& title, QWidget* parent)
    : PanelPage(title, parent)
{
    m_title = makeLabel(
        this, QRect(16, 12, 608, 24), title, {.color = QColor(0, 128, 128), .font = pixelFont(FontName::Hei, 16)});
}

} // namespace qm
