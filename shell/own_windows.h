#pragma once

#include <QList>
#include <QWindow>

class QWidget;

namespace qm {

// The program's own shown top-level windows: the ones a window manager would manage (not the
// tray icon inside the notification area, nor menus and tooltips).
class OwnWindows
{
public:
    // Their native ids, `first` first.
    static QList<WId> shownIds(QWidget& first);
    // Raises `window`, then the program's other shown stay-on-top windows over it: without a
    // window manager, nothing else keeps them on top.
    static void raiseBelowStayOnTop(QWidget& window);
    // Takes every window of the program off the screen (the main window, dialogs and message
    // boxes, menus, the notice window, the games' windows) and returns once the display server
    // has unmapped them: whatever the GUI thread does next, nothing of the program stays on the
    // screen waiting for a repaint.
    static void hideAll();
};

} // namespace qm
