#pragma once

namespace qm {

// Asks the system to switch the computer off (an ordinary request, never forced).
class PowerOff
{
public:
    // Why the system refused; the system's own words go to the log (qm.platform).
    enum class Refusal {
        None,
        NoService, // no power-off service answers
        NotAllowed, // the user may not switch the computer off
        Busy, // a shutdown or sleep is already under way
        Other,
    };

    struct Result
    {
        bool accepted = false;
        Refusal refusal = Refusal::None; // when not accepted
    };

    virtual ~PowerOff() = default;
    virtual Result request() = 0;
};

} // namespace qm
