#pragma once

#include <QLoggingCategory>

namespace qm {

// What the platform stand-ins meet and no user can be told (a hot key held by another program, no
// notification area, a refused power-off, a component library that does not load), written to
// standard error under "qm.platform". Nothing logged here holds a password or a note's text.
Q_DECLARE_LOGGING_CATEGORY(qmPlatform)

} // namespace qm
