#pragma once

#include <QEvent>

namespace qm {

// Whether an event of `type` is the user's input to a widget: a key, a click, a turn of the
// wheel, a move of the mouse, a touch, a drop, a context menu or typed composition.
bool isUserInput(QEvent::Type type);

} // namespace qm
