#pragma once

#include "platform/window_stack.h"

namespace qm {

// Reads the stacking order of the root window's children from the X server.
class XcbWindowStack final : public WindowStack
{
public:
    QList<Owner> ownersAt(const QList<QPoint>& points, const QList<WId>& own) const override;
};

} // namespace qm
