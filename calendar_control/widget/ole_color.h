#pragma once

#include <QColor>

namespace qm::selvane {

// A colour as the control's properties store it: 0x00BBGGRR, or a system-colour code
// (0x80000000 | index) that is looked up in the application's palette when drawn.
QColor colorFromOle(quint32 value);

} // namespace qm::selvane
