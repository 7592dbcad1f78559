#include "platform/linux/logind_power_off.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace qm {

PowerOff::Result LogindPowerOff::request()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {false, bus.lastError().message()};
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"),
                           bus);
    if (!manager.isValid())
        return {false, manager.lastError().message()};
    // Not interactive: the system's own policy decides, nothing waits for a password dialog.
    const QDBusReply<void> reply = manager.call(QStringLiteral("PowerOff"), false);
    if (!reply.isValid())
        return {false, reply.error().message()};
    return {true, {}};
}

} // namespace qm
