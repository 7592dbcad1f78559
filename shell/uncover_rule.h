#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

namespace qm {

// Keeping the shown main window uncovered: its four corner points are looked at in the order
// top-right, bottom-right, top-left, bottom-left; a corner that lies off the usable screen is
// skipped, and the first remaining corner that shows another window means "raise".
class UncoverRule
{
public:
    // The four corner points of `window` (right and bottom just outside it), in look-up order.
    static QList<QPoint> corners(const QRect& window);
    // Which corners count, given the screen size and the height of a taskbar at its bottom.
    static QList<bool> usable(const QRect& window, const QSize& screen, int taskbarHeight);
    // Whether to raise: `otherAt[i]` says another window shows at corner i (nothing = unknown).
    static bool shouldRaise(const QList<bool>& usable, const QList<std::optional<bool>>& otherAt);
};

} // namespace qm
