#pragma once

#include <QString>

namespace qm {

// Where every data file and folder of the program lies. The program folder is the folder of the
// executable; tests hand in a temporary folder. All paths are built here and nowhere else.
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

    // Temporary files of the exit compaction.
    QString mainDbTempPath() const { return file(QStringLiteral("qmst.qdk")); }
    QString journalDbTempPath() const { return file(QStringLiteral("qmdt.qdk")); }

    QString playListPath() const { return file(QStringLiteral("Music/PyList.qpx")); }
    QString lockFilePath() const { return file(QStringLiteral("QmOrbel.lock")); }
    QString pickerPath() const { return file(QStringLiteral("Tools/Pickhue")); }

    // A file or folder below the program folder; `relative` uses '/' as separator.
    QString file(const QString& relative) const;

    // The folders the program expects under its program folder.
    static const QStringList& folderNames();

private:
    QString m_programDir;
};

} // namespace qm
