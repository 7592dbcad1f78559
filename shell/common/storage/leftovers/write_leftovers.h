#pragma once

#include <QStringList>

namespace qm {

// At start: removes the temporary files that whole-file writes of `files` (the settings file, the
// autostart entry) left beside them when the program was killed in the middle of one (see
// removeWholeFileLeftovers), and logs each under qm.storage. Nothing else is touched.
void removeWriteLeftovers(const QStringList& files);

} // namespace qm
