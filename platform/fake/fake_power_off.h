#pragma once

#include "platform/power_off.h"

namespace qm {

class FakePowerOff final : public PowerOff
{
public:
    Result request() override
    {
        ++requests;
        return answer;
    }

    Result answer{true, Refusal::None};
    int requests = 0;
};

} // namespace qm
