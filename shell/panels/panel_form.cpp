#include "shell/panels/panel_form.h"

#include <QLabel>

namespace qm {

PanelForm::PanelForm(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(640, 380);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(pal);
    m_title = new QLabel(title, this);
    m_title->setGeometry(16, 12, 608, 24);
    QFont f(QStringLiteral("黑体"));
    f.setPixelSize(16);
    m_title->setFont(f);
    m_title->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128);"));
}

} // namespace qm
