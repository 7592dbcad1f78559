#pragma once

#include "platform/hot_key.h"

namespace qm {

class FakeHotKey final : public GlobalHotKey
{
public:
    bool grab() override
    {
        grabbed = available;
        return grabbed;
    }
    void release() override
    {
        grabbed = false;
        ++releaseCount;
    }
    bool isGrabbed() const override { return grabbed; }
    void press()
    {
        if (grabbed && onPressed)
            onPressed();
    }

    bool available = true;
    bool grabbed = false;
    int releaseCount = 0;
};

} // namespace qm
