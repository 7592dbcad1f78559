#pragma once

#include "shell/common/storage/records/set_file.h"

#include <QString>

#include <array>

namespace qm {

class Autostart;

// What the environment page stores: per skin slot (background, bookmarks, front page) the random
// box and the file chosen in the list (blank when the list has none), and the autostart box.
struct EnvironmentChoice
{
    std::array<bool, 3> random{};
    std::array<QString, 3> names;
    bool autostart = false;
};

// Records 18 (RecSkin) and 19 (RecFrontPage) as the environment page writes them (sSaveHJ), both
// in one step: 18 gets its number, the background's random flag in nVal, the bookmarks' random
// digit and eleven zeros in sFlag and the two file names; 19 its number, the front page's random
// flag and file name, its sFlag and sText100 left byte for byte as they are in the file.
class EnvironmentStore
{
public:
    explicit EnvironmentStore(QString setFilePath);

    SetFile::Status save(const EnvironmentChoice& choice);
    // The two records changed as a save changes them.
    static void apply(const EnvironmentChoice& choice, SetRec& skin, SetRec& frontPage);

private:
    SetFile m_file;
};

// The autostart entry as the environment page sets it (sAutoRun): mode 0 removes a present entry,
// mode 1 writes the program's path when there is no entry (an entry with another path stays),
// mode 2 tells whether one is there; any other mode does nothing.
class AutoRun
{
public:
    struct Result
    {
        int value = 0; // 1 for modes 0 and 1; for mode 2, 1 when an entry is there; else 0
        QString error; // an entry that could not be written or removed, for the user
    };

    // `programPath` is the running program's full path; `autostart` must outlive the object.
    AutoRun(Autostart& autostart, QString programPath);

    Result run(int mode);

private:
    Autostart& m_autostart;
    QString m_programPath;
};

} // namespace qm
