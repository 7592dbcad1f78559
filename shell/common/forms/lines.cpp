#include "shell/common/forms/lines.h"

#include <QPalette>
#include <QWidget>

namespace qm {

QWidget* makeLine(QWidget* parent, const QRect& geometry, const QColor& colour)
{
    auto* line = new QWidget(parent);
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    return line;
}

} // namespace qm
