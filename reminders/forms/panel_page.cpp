/*
 * Applies the shared name, size, colour and font settings to a caller's panel.
 */
#include "reminders/forms/panel_page.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace qm {

void setUpPanelPage(QWidget& panel, const QString& name)
{
    panel.setObjectName(name);
    panel.setFixedSize(640, 380);
    // A plain child QWidget paints no background by itself; the white would not show.
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel.setPalette(pal);
    QFont songti(QStringLiteral("宋体"));
    songti.setPointSize(9);
    panel.setFont(songti);
}

} // namespace qm
