#include "platform/linux/logind_power_off.h"

#include "platform/log.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace qm {

namespace {

// The system's words go to the log; the user is told the refusal's kind, in Chinese.
PowerOff::Result refused(const QDBusError& error)
{
    qCWarning(qmPlatform).noquote() << "the power-off request was refused:" << error.name() << error.message();
    return {false, LogindPowerOff::refusalOf(error)};
}

} // namespace

PowerOff::Refusal LogindPowerOff::refusalOf(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::AccessDenied:
        return Refusal::NotAllowed;
    case QDBusError::Disconnected:
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return Refusal::NoService;
    default:
        break;
    }
    const QString name = error.name();
    if (name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        name == QLatin1String("org.freedesktop.DBus.Error.AuthFailed"))
        return Refusal::NotAllowed;
    if (name == QLatin1String("org.freedesktop.login1.OperationInProgress"))
        return Refusal::Busy;
    // No owner of logind's name; no system bus at all (its socket is missing).
    if (name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name == QLatin1String("org.freedesktop.DBus.Error.FileNotFound"))
        return Refusal::NoService;
    return Refusal::Other;
}

PowerOff::Result LogindPowerOff::request()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return refused(bus.lastError().isValid() ? bus.lastError() : QDBusError(QDBusError::Disconnected, {}));
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"),
                           bus);
    if (!manager.isValid())
        return refused(manager.lastError());
    // Not interactive: the system's own policy decides, nothing waits for a password dialog.
    const QDBusReply<void> reply = manager.call(QStringLiteral("PowerOff"), false);
    if (!reply.isValid())
        return refused(reply.error());
    return {true, Refusal::None};
}

} // namespace qm
