#pragma once

class QString;
class QWidget;

namespace qm {

// Gives a panel form its common look: a borderless 640 x 380 page on white, in 宋体 9 point.
void setUpPanelPage(QWidget& panel, const QString& name);

} // namespace qm
