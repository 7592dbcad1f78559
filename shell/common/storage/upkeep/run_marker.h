#pragma once

#include <QString>

namespace qm {

// A file in the program folder that is there while the program runs and is removed by an exit
// that finished: found at start, it says the last run ended without its exit (a crash, a kill, a
// power cut), perhaps in the middle of a write or a compaction.
class RunMarker
{
public:
    explicit RunMarker(QString path);

    const QString& path() const { return m_path; }
    bool found() const;
    // Writes the marker; false when the folder cannot be written.
    bool set() const;
    // Removes the marker; true when none is left.
    bool clear() const;

private:
    QString m_path;
};

} // namespace qm
