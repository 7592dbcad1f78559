#pragma once

#include <QString>

namespace qm {

// Where every data file and folder of the program lies, and its single-instance lock. The program
// folder is the folder of the executable; tests hand in a temporary folder. All paths are built
// here and nowhere else.
class AppPaths
{
public:
    explicit AppPaths(const QString& programDir);
    static AppPaths fromApplication();

    const QString& programDir() const { return m_programDir; }

    QString mainDbPath() const { return file(QStringLiteral("msdao64.dll")); }
    QString journalDbPath() const { return file(QStringLiteral("msjt60.dll")); }
    QString quizDbPath() const { return file(QStringLiteral("Source/mstdx60.qdk")); }
    QString setFilePath() const { return file(QStringLiteral("msado32.qrs")); }
    // The program's own settings (InitialPassword), edited by hand.
    QString iniPath() const { return file(QStringLiteral("QmOrbel.ini")); }

    // Temporary files of the exit compaction.
    QString mainDbTempPath() const { return file(QStringLiteral("qmst.qdk")); }
    QString journalDbTempPath() const { return file(QStringLiteral("qmdt.qdk")); }
    // The date of the last finished check of the databases after the first paint ("2026-12-18").
    QString checkedDatePath() const { return file(QStringLiteral("QmOrbel.checked")); }
    // A marker of a running program that older builds kept here; removed at start.
    QString oldRunMarkerPath() const { return file(QStringLiteral("QmOrbel.run")); }

    QString playListPath() const { return file(QStringLiteral("Music/PyList.qpx")); }
    // The single-instance locks of this program folder: the lock a running copy holds, the mark of
    // a copy that is ending and the lock of a copy waiting for it to end.
    struct InstanceLocks
    {
        QString running;
        QString exiting;
        QString waiting;
        // In the program folder itself, beside the databases, so every copy that would use them
        // meets the same lock, from whatever session and whichever user runs it; the users who
        // share the folder share the lock files. Where the program folder cannot be written they
        // lie in the user's run-time folder (without one, the shared temporary folder), named
        // after the program folder's real path: each program folder still runs one copy a user.
        bool inProgramFolder = false;
    };
    InstanceLocks instanceLocks() const;
    // The user's own set of the three, in the run-time folder as above, whatever the program
    // folder allows: where the program folder's lock cannot be used, it still keeps the same
    // user's sessions to one copy.
    InstanceLocks userInstanceLocks() const;
    QString pickerPath() const { return file(QStringLiteral("Tools/Pickhue")); }

    // A file or folder below the program folder; `relative` uses '/' as separator.
    QString file(const QString& relative) const;

    // The folders the program expects under its program folder.
    static const QStringList& folderNames();

private:
    QString m_programDir;
};

} // namespace qm
