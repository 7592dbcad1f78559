#include "shell/common/forms/panel_page.h"

#include "shell/common/forms/fonts.h"

#include <QPalette>

namespace qm {

PanelPage::PanelPage(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setFixedSize(640, 380);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(pointFont(FontName::Song, 9));
}

} // namespace qm
