#include "shell/lock_flags.h"

#include "shell/common/storage/records/set_file.h"

namespace qm {

LockFlags::LockFlags(QString setFilePath)
    : m_setFilePath(std::move(setFilePath))
{
}

std::optional<QChar> LockFlags::flag(int pos) const
{
    QString error;
    const SetRec rec = SetFile(m_setFilePath).read(RecPassword, &error);
    if (!error.isEmpty())
        return std::nullopt;
    if (pos < 1 || pos > rec.sFlag.size())
        return QChar(); // a field never written: no character, so no lock
    return rec.sFlag.at(pos - 1);
}

bool LockFlags::isLocked(int pos) const
{
    const std::optional<QChar> c = flag(pos);
    return c && *c == u'1';
}

int LockFlags::positionOfPanel(int index)
{
    return index >= 1 && index <= 4 ? index + 1 : 0;
}

} // namespace qm
