#include "platform/linux/qt_tray_icon.h"

#include "platform/log.h"

#include <QCursor>

namespace qm {

QtTrayIcon::QtTrayIcon() = default;

QtTrayIcon::~QtTrayIcon()
{
    remove();
}

bool QtTrayIcon::add(const QIcon& icon, const QString& tip)
{
    remove();
    m_icon = std::make_unique<QSystemTrayIcon>(icon);
    m_icon->setToolTip(tip);
    QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(), [this](auto reason) {
        if (reason == QSystemTrayIcon::DoubleClick && onDoubleClick)
            onDoubleClick();
        else if (reason == QSystemTrayIcon::Context && onMenuRequest)
            onMenuRequest(QCursor::pos());
    });
    // Shown even when no notification area exists yet: one that starts later picks the icon up.
    m_icon->show();
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    if (!available)
        qCWarning(qmPlatform) << "no notification area: the icon appears once one starts";
    return available;
}

void QtTrayIcon::remove()
{
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
}

} // namespace qm
