#pragma once

#include <QList>
#include <QPoint>
#include <QWindow>

namespace qm {

// Which top-level window is visible at points of the screen. Where the desktop cannot tell
// (no X11 display), every answer is Unknown and callers leave their window alone.
class WindowStack
{
public:
    enum class Owner { Own, Other, Unknown };

    virtual ~WindowStack() = default;
    // For each screen point: is the topmost window there one of the `own` windows (or its frame),
    // another program's, or unknown?
    virtual QList<Owner> ownersAt(const QList<QPoint>& points, const QList<WId>& own) const = 0;
    // A number that changes whenever a top-level window, the caller's own ones included, may have
    // been shown, hidden, moved, resized or restacked: an answer of ownersAt() holds as long as
    // this number stays the same (and the points do). The change shows once the desktop has
    // reported it, which may be a moment after the caller's own show() or hide(). Where changes
    // cannot be followed, every call gives a new number.
    virtual quint64 generation() const = 0;
};

} // namespace qm
