#pragma once

#include <QString>

namespace qm {

class AppPaths;

// At start: removes the temporary files that whole-file writes left beside the files they replace
// when the program was killed in the middle of one (see removeWholeFileLeftovers): beside the
// settings file, the play list, the date of the last database check of `paths` and the autostart
// entry `autostartEntry` (none when empty). Each is logged under qm.storage. Nothing else is touched.
void removeWriteLeftovers(const AppPaths& paths, const QString& autostartEntry);

} // namespace qm
