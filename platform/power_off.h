#pragma once

#include <QString>

namespace qm {

// Asks the system to switch the computer off (an ordinary request, never forced).
class PowerOff
{
public:
    struct Result
    {
        bool accepted = false;
        QString error; // why the system refused, when it did
    };

    virtual ~PowerOff() = default;
    virtual Result request() = 0;
};

} // namespace qm
