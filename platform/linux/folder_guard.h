#pragma once

#include <QByteArray>

namespace qm {

// A short kernel lock (flock) on a folder, between the programs that keep their lock files in it.
// A program that clears away a lock file it cannot use holds it alone, from its look at the file
// until the file is gone; one that has just locked a lock file holds it beside the others while it
// looks whether the file is still at its place. So no program clears away a file that another one
// has locked and found at its place meanwhile: either the look finds the file gone (and that
// program tries again), or the clearing finds the file held (and leaves it).
//
// Had without waiting, tried again for a short while; a folder that cannot be opened, or that
// another process keeps locked past that while, gives no guard (held() is false).
class FolderGuard
{
public:
    enum class Kind { Shared, Alone };
    FolderGuard(const QByteArray& folder, Kind kind);
    ~FolderGuard();
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace qm
