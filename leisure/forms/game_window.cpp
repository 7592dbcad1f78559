#include "leisure/forms/game_window.h"

#include "shell/common/forms/fonts.h"

#include <QWidget>

namespace qm {

void setUpGameWindow(QWidget* window, const QString& name)
{
    window->setObjectName(name);
    window->setFixedSize(438, 380);
    fillBackground(window, Qt::white);
    window->setFont(pointFont(FontName::Song, 9));
}

} // namespace qm
