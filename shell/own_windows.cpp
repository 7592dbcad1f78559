/*
 * Finds the program's shown windows through Qt's lists, and lists, raises or hides them. Listing
 * and raising share one filter that passes over popups, tooltips and windows that bypass the
 * window manager; hiding takes those as well.
 */
#include "shell/own_windows.h"

#include "platform/linux/x11_sync.h"

#include <QApplication>
#include <QWidget>

namespace qm {
namespace {

// The other shown top-level windows of the program that a window manager would manage.
QList<QWindow*> othersShown(const QWidget& window)
{
    QList<QWindow*> result;
    const QWindow* own = window.windowHandle();
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        const bool managed =
            !w->flags().testFlag(Qt::BypassWindowManagerHint) && w->type() != Qt::Popup && w->type() != Qt::ToolTip;
        // A window without a platform handle has no native window yet, and winId() would create
        // one.
        if (w != own && managed && w->isVisible() && w->handle())
            result.append(w);
    }
    return result;
}

} // namespace

QList<WId> OwnWindows::shownIds(QWidget& first)
{
    // winId() makes the native window if there is none, so `first` has a window handle for
    // othersShown() to leave out.
    QList<WId> ids{first.winId()};
    for (QWindow* w : othersShown(first))
        ids.append(w->winId());
    return ids;
}

void OwnWindows::raiseBelowStayOnTop(QWidget& window)
{
    window.raise();
    for (QWindow* w : othersShown(window)) {
        if (w->flags().testFlag(Qt::WindowStaysOnTopHint))
            w->raise();
    }
}

void OwnWindows::hideAll()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->hide();
    }
    // Windows of the program that are no widget.
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible())
            w->hide();
    }
    syncWithX11Server();
}

} // namespace qm
