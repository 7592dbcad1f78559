/*
 * Decides from plain geometry whether the window should be raised; the caller's answers must
 * follow the order of corners(), because shouldRaise() pairs them with usable() by index.
 */
#include "shell/uncover_rule.h"

#include <QSize>

namespace qm {

QList<QPoint> UncoverRule::corners(const QRect& w)
{
    // With x 100 and width 941, r is 1041 and the right-hand points lie at 1040.
    const int l = w.x();
    const int t = w.y();
    const int r = w.x() + w.width();
    const int b = w.y() + w.height();
    return {QPoint(r - 1, t + 1), QPoint(r - 1, b - 1), QPoint(l + 1, t + 1), QPoint(l + 1, b - 1)};
}

QList<bool> UncoverRule::usable(const QRect& w, const QSize& screen, int taskbarHeight)
{
    QList<bool> use{true, true, true, true};
    if (w.x() < 0)
        use[2] = use[3] = false;
    if (w.y() < 0)
        use[0] = use[2] = false;
    // A window ending exactly at the screen edge keeps its right corners.
    if (w.x() + w.width() > screen.width())
        use[0] = use[1] = false;
    if (w.y() + w.height() > screen.height() - taskbarHeight)
        use[1] = use[3] = false;
    return use;
}

bool UncoverRule::shouldRaise(const QList<bool>& usable, const QList<std::optional<bool>>& otherAt)
{
    for (qsizetype i = 0; i < usable.size() && i < otherAt.size(); ++i) {
        if (!usable[i])
            continue;
        // An unknown corner counts as uncovered.
        if (otherAt[i].value_or(false))
            return true;
    }
    return false;
}

} // namespace qm
