#include "shell/common/forms/lines.h"

#include <QPalette>
#include <QWidget>

namespace qm {

QWidget* makeLine(QWidget* parent, const QRect& geometry, const QColor& colour)
{
    auto* line = new QWidget(parent);
    line->setGeometry(geometry);
    fillBackground(line, colour);
    return line;
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

} // namespace qm
