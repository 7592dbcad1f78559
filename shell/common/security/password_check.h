#pragma once

#include <QString>

namespace qm {

class PasswordVerifier;

// The one reader of the passwords in the settings file's password record: the shell's prompt,
// where the user password opens any lock and the top-level password only the whole-window lock,
// and the settings panel's cover, which only the top-level password opens.
class PasswordCheck
{
public:
    enum class Result { Empty, Wrong, Unlocked };

    PasswordCheck(QString setFilePath, const PasswordVerifier& verifier);

    // `typed` exactly as typed. An empty entry reads nothing from the settings file.
    Result check(const QString& typed, bool wholeWindowLocked) const;

    // The settings lock: only the top-level password (a blank one: the initial password) opens
    // it. A settings file that cannot be read opens nothing; `readError`, when given, then says
    // why, naming the file (and stays empty otherwise).
    Result checkTopLevel(const QString& typed, QString* readError = nullptr) const;

    const PasswordVerifier& verifier() const { return m_verifier; }

private:
    enum class Accepts { User, TopLevel, Both };
    Result compare(const QString& typed, Accepts accepts, QString* readError) const;

    QString m_setFilePath;
    const PasswordVerifier& m_verifier;
};

} // namespace qm
