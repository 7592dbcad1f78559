#include "platform/linux/qt_tray_icon.h"

#include "platform/linux/x11_connection.h"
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
    if (x11Connection())
        m_watch = std::make_unique<XcbTrayAreaWatch>([this](bool there) { areaChanged(there); });
    if (!m_inArea)
        qCWarning(qmPlatform) << "no notification area: hiding the window minimises it until one starts";
    return m_inArea;
}

bool QtTrayIcon::isReachable()
{
    if (!m_icon)
        return false;
    // Qt has no signal for a notification area that starts: asked of the X server each time. The
    // watch may have seen an area end before Qt has.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || (m_watch && m_watch->isWatching() && !m_watch->isAreaThere()))
        return false;
    if (!m_inArea) {
        // Shown again, so that the icon is docked into the area that has started since.
        m_icon->hide();
        m_icon->show();
        m_inArea = true;
    }
    return true;
}

void QtTrayIcon::areaChanged(bool there)
{
    // An area that starts takes the icon at the next hide (isReachable); one that ends while the
    // icon was in it is told.
    if (there || !m_inArea)
        return;
    m_inArea = false;
    qCInfo(qmPlatform) << "the notification area has ended";
    if (onAreaGone)
        onAreaGone();
}

void QtTrayIcon::remove()
{
    m_watch.reset();
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
    m_inArea = false;
}

} // namespace qm
