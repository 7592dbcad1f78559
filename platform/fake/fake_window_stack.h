#pragma once

#include "platform/window_stack.h"

#include <QHash>

namespace qm {

// Points listed in `others` are covered by another window; all other points show the own window.
// A change of `others` or `unknown` counts as a change of the stack (a new generation), as does
// restack(); `queries` counts the calls of ownersAt().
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

    quint64 generation() const override
    {
        if (others != m_seenOthers || unknown != m_seenUnknown) {
            m_seenOthers = others;
            m_seenUnknown = unknown;
            ++m_generation;
        }
        return m_generation;
    }

    // Another window moved or was restacked without changing what the points show.
    void restack() { ++m_generation; }

    QList<QPoint> others;
    bool unknown = false;
    mutable int queries = 0;

private:
    mutable QList<QPoint> m_seenOthers;
    mutable bool m_seenUnknown = false;
    mutable quint64 m_generation = 0;
};

} // namespace qm
