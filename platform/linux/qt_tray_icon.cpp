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
    m_inArea = QSystemTrayIcon::isSystemTrayAvailable();
    if (!m_inArea)
        qCWarning(qmPlatform) << "no notification area: hiding the window minimises it until one starts";
    return m_inArea;
}

bool QtTrayIcon::isReachable()
{
    if (!m_icon)
        return false;
    // Qt has no signal for a notification area that starts: asked of the X server each time.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    if (!m_inArea) {
        // Shown again, so that the icon is docked into the area that has started since.
        m_icon->hide();
        m_icon->show();
        m_inArea = true;
    }
    return true;
}

void QtTrayIcon::remove()
{
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
    m_inArea = false;
}

} // namespace qm
