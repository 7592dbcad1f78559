#include "platform/linux/logind_power_off.h"

#include "platform/log.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace qm {

namespace {

PowerOff::Result refused(const QString& why)
{
    qCWarning(qmPlatform).noquote() << "the power-off request was refused:" << why;
    return {false, why};
}

} // namespace

PowerOff::Result LogindPowerOff::request()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return refused(bus.lastError().message());
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"),
                           bus);
    if (!manager.isValid())
        return refused(manager.lastError().message());
    // Not interactive: the system's own policy decides, nothing waits for a password dialog.
    const QDBusReply<void> reply = manager.call(QStringLiteral("PowerOff"), false);
    if (!reply.isValid())
        return refused(reply.error().message());
    return {true, {}};
}

} // namespace qm
