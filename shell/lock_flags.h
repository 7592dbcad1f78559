#pragma once

#include <QString>

#include <optional>

namespace qm {

// The lock flags of the password record: characters 1-5 of its flag field, "1" meaning locked.
// Character 1 locks the whole window at start and when shown again from the tray; characters
// 2-5 lock the diary, the leisure centre, the alarms and the address book.
class LockFlags
{
public:
    explicit LockFlags(QString setFilePath);

    // Character `pos` (1-based) of the flag field; nothing when the settings file cannot be read.
    std::optional<QChar> flag(int pos) const;
    // Locked when the character is "1". A settings file that cannot be read locks nothing (the
    // start reports it): with no password to compare with, a lock would have no way in.
    bool isLocked(int pos) const;

    // The flag position of panel `index` (1-4), or 0 for a panel without a lock.
    static int positionOfPanel(int index);

private:
    QString m_setFilePath;
};

} // namespace qm
