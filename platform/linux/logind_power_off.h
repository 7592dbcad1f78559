#pragma once

#include "platform/power_off.h"

namespace qm {

// The power-off request of systemd-logind over the system D-Bus.
class LogindPowerOff final : public PowerOff
{
public:
    Result request() override;
};

} // namespace qm
