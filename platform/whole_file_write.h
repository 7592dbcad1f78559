#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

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

// What a killed writeWholeFile(path, …) may leave beside `path`. Where the file system has no
// unnamed temporary files (overlay file systems, as in containers) the new content goes first to
// a file named after the file, a dot and six ASCII letters ("msado32.qrs.aBcDeF", the pattern of
// QSaveFile's temporary files), and a kill before its rename leaves that file there for good.
//
// Removes the regular files beside `path` of exactly that name that no one has written to for
// `minimumAge` (a write going on right now in another copy of the program keeps its file), and
// nothing else: no other name, no folder, no link.
struct WholeFileLeftovers
{
    QStringList removed; // full paths
    QStringList failed; // full paths of leftovers that could not be removed, with why
};
WholeFileLeftovers removeWholeFileLeftovers(const QString& path,
                                            std::chrono::seconds minimumAge = std::chrono::minutes(2));

} // namespace qm
