#pragma once

#include "shell/common/forms/lines.h" // fillBackground, for the game windows

#include <QColor>
#include <QString>

class QWidget;

namespace qm {

// What every game window shares: its name, its 438 x 380 client area on white, and the 宋体 of
// 9 points its texts are written in.
void setUpGameWindow(QWidget* window, const QString& name);

} // namespace qm
