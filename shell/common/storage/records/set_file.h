#pragma once

#include "shell/common/storage/records/set_rec.h"

#include <QString>

#include <functional>
#include <map>

namespace qm {

// The settings record file: records of SetRec::Size bytes numbered from 1, record n at byte
// (n - 1) * SetRec::Size, no header. A record never written, beyond the end of the file or cut
// short at its end reads as the zero record (numbers 0, texts empty). Reading never creates the
// file; writing does.
//
// Every call opens the file, does its work and closes it again. A write changes any number of
// records in one step: the whole file (a few KB) is read, changed and written anew to a
// temporary file that then replaces it, so a write that fails or is interrupted leaves the file
// exactly as it was, and records changed together are never found half changed. Records between
// the old end of the file and a record written beyond it are filled with zero bytes; a record cut
// short at the old end is dropped (or zero-filled when the file grows past it), so it still
// reads as the zero record. The fields a record marks as kept keep their bytes (SetRec::kept).
class SetFile
{
public:
    // The largest record number: a record's own number `nNo` is a 16-bit integer.
    static constexpr int MaxRecord = 32767;

    using Records = std::map<int, SetRec>; // record number -> record

    // The outcome of a write: empty `error` on success, otherwise a message for the user.
    struct [[nodiscard]] Status
    {
        QString error;
        bool ok() const { return error.isEmpty(); }
        explicit operator bool() const { return ok(); }
    };

    // `path` comes from AppPaths::setFilePath().
    explicit SetFile(QString path);

    const QString& path() const { return m_path; }

    // Record n. A missing file gives the zero record without error; a file that cannot be read,
    // or a number outside 1..MaxRecord, gives the zero record and, when `error` is given, a
    // message there.
    SetRec read(int n, QString* error = nullptr) const;

    // Writes `records` in one step.
    Status write(const Records& records);

    // Reads the records `numbers`, hands them to `change` and writes what it leaves in the map
    // (records it adds included), all in one step on one reading of the file.
    Status update(std::initializer_list<int> numbers, const std::function<void(Records&)>& change);

private:
    bool load(QByteArray& content, QString& error) const;
    Status store(QByteArray content, const Records& records);
    static bool validNumber(int n) { return n >= 1 && n <= MaxRecord; }

    QString m_path;
};

} // namespace qm
