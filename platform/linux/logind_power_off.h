#pragma once

#include "platform/power_off.h"

class QDBusError;

namespace qm {

// The power-off request of systemd-logind over the system D-Bus.
class LogindPowerOff final : public PowerOff
{
public:
    Result request() override;

    // The kind of a refusal told by the bus or by logind.
    static Refusal refusalOf(const QDBusError& error);
};

} // namespace qm
