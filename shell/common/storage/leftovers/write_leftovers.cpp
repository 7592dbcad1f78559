/*
 * Passes each file the program writes whole to removeWholeFileLeftovers() and logs what it removed
 * or could not remove; a failed removal is only a warning, so the remaining files still get their
 * turn.
 */
#include "shell/common/storage/leftovers/write_leftovers.h"

#include "platform/whole_file_write.h"
#include "shell/common/app_paths.h"
#include "shell/common/log.h"

namespace qm {

void removeWriteLeftovers(const AppPaths& paths, const QString& autostartEntry)
{
    // Every file the program writes whole.
    for (const QString& file : {paths.setFilePath(), paths.playListPath(), paths.checkedDatePath(), autostartEntry}) {
        // Without an autostart entry there is no name to look beside.
        if (file.isEmpty())
            continue;
        const WholeFileLeftovers leftovers = removeWholeFileLeftovers(file);
        for (const QString& removed : leftovers.removed)
            qCInfo(qmStorage).noquote() << "removed the temporary file of an interrupted write:" << removed;
        for (const QString& failed : leftovers.failed)
            qCWarning(qmStorage).noquote() << "cannot remove the temporary file of an interrupted write:" << failed;
    }
}

} // namespace qm
