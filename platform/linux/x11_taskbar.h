#pragma once

class QWindow;

namespace qm {

// Asks the desktop to show no taskbar entry for `window`: _NET_WM_STATE_SKIP_TASKBAR, merged into
// the window's state before it is first shown (Qt keeps states it finds there). Does nothing
// without an X11 display or once the window is shown.
void keepOffTaskbar(QWindow& window);

} // namespace qm
