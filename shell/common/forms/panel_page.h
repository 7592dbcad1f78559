#pragma once

#include <QWidget>

namespace qm {

// The page every panel of the main window is made on: a borderless 640 x 380 page on white, in
// 宋体 9 point, docked into the main window's panel host.
class PanelPage : public QWidget
{
    Q_OBJECT
public:
    explicit PanelPage(const QString& name, QWidget* parent = nullptr);
};

} // namespace qm
