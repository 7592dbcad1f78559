#pragma once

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
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_inArea = false; // the icon was shown while a notification area was there
};

} // namespace qm
