#pragma once

#include "platform/window_stack.h"

#include <QHash>

namespace qm {

// Points listed in `others` are covered by another program's window, points in `windowAt` by the
// window with that id (one of the caller's own when the id is among those it passes); all other
// points show the caller's own window.
class FakeWindowStack final : public WindowStack
{
public:
    QList<Owner> ownersAt(const QList<QPoint>& points, const QList<WId>& own) const override
    {
        QList<Owner> result;
        ++queries;
        for (const QPoint& p : points) {
            if (unknown)
                result.append(Owner::Unknown);
            else if (windowAt.contains(p))
                result.append(own.contains(windowAt.value(p)) ? Owner::Own : Owner::Other);
            else
                result.append(others.contains(p) ? Owner::Other : Owner::Own);
        }
        return result;
    }

    QList<QPoint> others;
    QHash<QPoint, WId> windowAt;
    bool unknown = false;
    mutable int queries = 0;
};

} // namespace qm
