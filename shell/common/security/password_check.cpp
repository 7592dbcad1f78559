#include "shell/common/security/password_check.h"

#include "shell/common/security/password_hash.h"
#include "shell/common/storage/records/set_file.h"

namespace qm {

PasswordCheck::PasswordCheck(QString setFilePath, const PasswordVerifier& verifier)
    : m_setFilePath(std::move(setFilePath))
    , m_verifier(verifier)
{
}

PasswordCheck::Result PasswordCheck::check(const QString& typed, bool wholeWindowLocked) const
{
    return compare(typed, wholeWindowLocked ? Accepts::Both : Accepts::User, nullptr);
}

PasswordCheck::Result PasswordCheck::checkTopLevel(const QString& typed, QString* readError) const
{
    return compare(typed, Accepts::TopLevel, readError);
}

PasswordCheck::Result PasswordCheck::compare(const QString& typed, Accepts accepts, QString* readError) const
{
    if (readError)
        readError->clear();
    if (typed.isEmpty())
        return Result::Empty;
    QString error;
    const SetRec rec = SetFile(m_setFilePath).read(RecPassword, &error);
    if (!error.isEmpty()) {
        // Nothing to compare with: the lock stays.
        if (readError)
            *readError = error;
        return Result::Wrong;
    }
    if (accepts != Accepts::TopLevel && m_verifier.verify(typed, rec.sText50))
        return Result::Unlocked;
    if (accepts != Accepts::User && m_verifier.verify(typed, rec.sText100))
        return Result::Unlocked;
    return Result::Wrong;
}

} // namespace qm
