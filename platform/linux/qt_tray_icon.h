#pragma once

#include "platform/linux/xcb_tray_area_watch.h"
#include "platform/tray_icon.h"

#include <QSystemTrayIcon>

#include <memory>

namespace qm {

class QtTrayIcon final : public TrayIcon
{
public:
    QtTrayIcon();
    ~QtTrayIcon() override;
    bool add(const QIcon& icon, const QString& tip) override;
    void remove() override;
    bool isAdded() const override { return m_icon != nullptr; }
    bool isReachable() override;

private:
    void areaChanged(bool there);

    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<XcbTrayAreaWatch> m_watch; // while the icon is added, on X11
    bool m_inArea = false; // the icon was shown while a notification area was there
};

} // namespace qm
