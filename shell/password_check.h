#pragma once

#include <QString>

namespace qm {

class PasswordVerifier;

// The check behind the password prompt: the user password opens any lock, the top-level password
// only the whole-window lock.
class PasswordCheck
{
public:
    enum class Result { Empty, Wrong, Unlocked };

    PasswordCheck(QString setFilePath, const PasswordVerifier& verifier);

    // `typed` exactly as typed. An empty entry reads nothing from the settings file.
    Result check(const QString& typed, bool wholeWindowLocked) const;

private:
    QString m_setFilePath;
    const PasswordVerifier& m_verifier;
};

} // namespace qm
