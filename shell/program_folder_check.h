#pragma once

#include <QString>

namespace qm {

// Whether the program can keep its data in its program folder: a file can be made there.
bool programFolderWritable(const QString& programDir);
// The message for a program folder that cannot be written (shown titled "错误").
QString programFolderNotWritableMessage(const QString& programDir);

} // namespace qm
