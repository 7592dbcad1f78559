#pragma once

#include "platform/window_stack.h"

#include <QHash>

namespace qm {

// Points listed in `others` are covered by another program's window, points in `windowAt` by the
// window with that id (one of the caller's own when the id is among those it passes); all other
// points show the caller's own window. A change of `others`, `windowAt` or `unknown` counts as a
// change of the stack (a new generation), as does restack(); `queries` counts the calls of
// ownersAt().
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

    quint64 generation() const override
    {
        if (others != m_seenOthers || windowAt != m_seenWindowAt || unknown != m_seenUnknown) {
            m_seenOthers = others;
            m_seenWindowAt = windowAt;
            m_seenUnknown = unknown;
            ++m_generation;
        }
        return m_generation;
    }

    // Another window moved or was restacked without changing what the points show.
    void restack() { ++m_generation; }

    QList<QPoint> others;
    QHash<QPoint, WId> windowAt;
    bool unknown = false;
    mutable int queries = 0;

private:
    mutable QList<QPoint> m_seenOthers;
    mutable QHash<QPoint, WId> m_seenWindowAt;
    mutable bool m_seenUnknown = false;
    mutable quint64 m_generation = 0;
};

} // namespace qm
