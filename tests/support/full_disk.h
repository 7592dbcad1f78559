#pragma once

#include <QString>

namespace qm::test {

// A test that needs a really full file system runs in two copies of its test binary. In the
// ordinary run it starts the binary again for itself alone, in a user and mount namespace of its
// own with a small tmpfs mounted over a fresh folder; that second copy does the work there:
//
//     TEST(Suite, Name)
//     {
//         const QString disk = test::fullDiskFolder();
//         if (disk.isEmpty())
//             return test::runOnFullDisk();
//         ... make files in `disk`, test::fillDisk(disk), write, check ...
//     }

// In the second copy the folder of the small tmpfs; empty in the ordinary run.
QString fullDiskFolder();

// Runs the current test in the second copy and fails when it fails (showing its output); skips the
// test when this system lets no unprivileged user mount a tmpfs.
void runOnFullDisk();

// Fills the file system of `folder` with a file until not one more byte fits.
void fillDisk(const QString& folder);

// In the second copy: makes the small file system a disk that can only be read (what is on it
// stays readable).
void makeDiskReadOnly(const QString& folder);

} // namespace qm::test
