#pragma once

#include "platform/tray_icon.h"

namespace qm {

class FakeTrayIcon final : public TrayIcon
{
public:
    bool add(const QIcon&, const QString& text) override
    {
        added = true;
        tip = text;
        ++addCount;
        return available;
    }
    void remove() override
    {
        added = false;
        ++removeCount;
    }
    bool isAdded() const override { return added; }
    bool isReachable() override { return added && available; }
    // The notification area ends, as when its host quits.
    void endArea()
    {
        available = false;
        if (onAreaGone)
            onAreaGone();
    }

    bool available = true;
    bool added = false;
    QString tip;
    int addCount = 0;
    int removeCount = 0;
};

} // namespace qm
