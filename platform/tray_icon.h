#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include <functional>

namespace qm {

// The program's icon in the notification area. Where the desktop has no notification area the
// icon is simply not there; the program runs on without it (hiding the window then minimises it).
class TrayIcon
{
public:
    virtual ~TrayIcon() = default;
    // Puts the icon up; false when there is no notification area to show it in.
    virtual bool add(const QIcon& icon, const QString& tip) = 0;
    virtual void remove() = 0;
    virtual bool isAdded() const = 0;
    // Whether the added icon is in a notification area now, to bring the window back from: asked
    // at each hide (the desktop may have started one since, or ended it). An icon added while
    // there was none is put up in one that has started since.
    virtual bool isReachable() = 0;

    // Left double-click on the icon.
    std::function<void()> onDoubleClick;
    // Right button on the icon: the menu is wanted at this screen position.
    std::function<void(const QPoint&)> onMenuRequest;
    // The notification area the icon was in has ended (its host quit, a panel is restarting): a
    // window hidden there can no longer be brought back from it.
    std::function<void()> onAreaGone;
};

} // namespace qm
