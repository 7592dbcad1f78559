#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// Gives the file `path` the new content `content` in one step: the bytes go to a temporary file
// beside it, which takes the file's place only once every byte is known to be on the disk. On any
// failure (no space, no permission, a folder in the way) the temporary file is removed, the file
// stays byte for byte as it was, the result is false, `reason`, when given, gets the system's
// text of why and `errorNumber`, when given, its errno value (0 when none is known).
bool writeWholeFile(const QString& path,
                    const QByteArray& content,
                    QString* reason = nullptr,
                    int* errorNumber = nullptr);

} // namespace qm
