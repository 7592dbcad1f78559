#pragma once

namespace qm {

// The alarm panel's upcoming-events list, as the rest of the program reaches it: the main
// window's start-up and new day, a profile save, the notice window's link.
class EventListOwner
{
public:
    virtual ~EventListOwner() = default;

    // Builds the list again (cGetJieri).
    virtual void cGetJieri() = 0;
    // Shows tab `index` of the alarm panel (0: the list's tab).
    virtual void cbnGoGo(int index) = 0;
};

} // namespace qm
