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
//
// A file that is a symbolic link keeps its link: the file it points to gets the content. A file
// that exists keeps its permissions; a new one gets 0666 less the process's umask.
//
// The temporary file is named after the file, the tag ".qmorbel-write-" and twelve lowercase hex
// digits drawn at random ("msado32.qrs.qmorbel-write-3fa94c0e1b72"), created exclusively: a name
// no person gives a file, so that what a killed write leaves can be told from a person's files.
bool writeWholeFile(const QString& path,
                    const QByteArray& content,
                    QString* reason = nullptr,
                    int* errorNumber = nullptr);

// Removes what a killed writeWholeFile(path, …) left: the regular files beside `path` (beside the
// file it points to, when it is a link) named after it with the temporary file's tag and twelve
// lowercase hex digits, that no one has written to for `minimumAge` (a write going on right now in
// another copy of the program keeps its file). Nothing else goes: no other name (not even the
// temporary names of other writers, which cannot be told from a person's own copies), no folder,
// no link.
struct WholeFileLeftovers
{
    QStringList removed; // full paths
    QStringList failed; // full paths of leftovers that could not be removed, with why
};
WholeFileLeftovers removeWholeFileLeftovers(const QString& path,
                                            std::chrono::seconds minimumAge = std::chrono::minutes(2));

} // namespace qm
