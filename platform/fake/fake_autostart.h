#pragma once

#include "platform/autostart.h"

namespace qm {

class FakeAutostart final : public Autostart
{
public:
    QString read() const override { return value; }
    bool write(const QString& programPath) override
    {
        ++writes;
        if (!answer)
            return false;
        value = programPath;
        return true;
    }
    bool remove() override
    {
        ++removes;
        if (!answer)
            return false;
        value.clear();
        return true;
    }
    QString location() const override { return QStringLiteral("/fake/autostart/QmOrbel.desktop"); }

    QString value;
    bool answer = true; // false: writes and removes fail, changing nothing
    int writes = 0;
    int removes = 0;
};

} // namespace qm
