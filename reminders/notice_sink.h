#pragma once

#include <QString>

namespace qm {

// Where the alarms show their notices: the notice window, which shows a date line and a message,
// stays on top at the bottom right and counts itself down. A request while a notice is shown
// replaces its two lines and leaves the countdown running.
class NoticeSink
{
public:
    virtual ~NoticeSink() = default;
    virtual void showNotice(const QString& dateLine, const QString& message) = 0;
};

} // namespace qm
