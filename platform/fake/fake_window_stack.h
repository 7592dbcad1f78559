#pragma once

#include "platform/window_stack.h"

#include <QHash>

namespace qm {

// Points listed in `others` are covered by another window; all other points show the own window.
class FakeWindowStack final : public WindowStack
{
public:
    QList<Owner> ownersAt(const QList<QPoint>& points, WId) const override
    {
        QList<Owner> result;
        ++queries;
        for (const QPoint& p : points)
            result.append(unknown ? Owner::Unknown : (others.contains(p) ? Owner::Other : Owner::Own));
        return result;
    }

    QList<QPoint> others;
    bool unknown = false;
    mutable int queries = 0;
};

} // namespace qm
