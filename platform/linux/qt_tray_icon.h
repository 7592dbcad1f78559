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

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
};

} // namespace qm
