#pragma once

#include "platform/autostart.h"

namespace qm {

class FakeAutostart final : public Autostart
{
public:
    QString read() const override { return value; }
    bool write(const QString& programPath) override
    {
        value = programPath;
        ++writes;
        return true;
    }
    bool remove() override
    {
        value.clear();
        ++removes;
        return true;
    }

    QString value;
    int writes = 0;
    int removes = 0;
};

} // namespace qm
