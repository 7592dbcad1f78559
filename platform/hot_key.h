#pragma once

#include <functional>

namespace qm {

// The global hot key Alt+1. Where it cannot be had (no X11 display, another program holds it)
// grab() reports false and the program runs without it.
class GlobalHotKey
{
public:
    virtual ~GlobalHotKey() = default;
    virtual bool grab() = 0;
    virtual void release() = 0;
    virtual bool isGrabbed() const = 0;

    std::function<void()> onPressed;
};

} // namespace qm
