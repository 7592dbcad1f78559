#pragma once

#include <QWidget>

class QLabel;

namespace qm {

// A panel of the main window: a borderless 640 x 380 page docked into the panel host. Its
// contents come with the panel's own subsystem; until then it shows its name.
class PanelForm : public QWidget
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
