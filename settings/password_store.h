#pragma once

#include "shell/common/storage/records/set_file.h"

#include <QString>

#include <array>
#include <functional>

namespace qm {

class PasswordVerifier;

// What record 20 (RecPassword) of the settings file holds for the password page: the five lock
// flags in characters 1-5 of sFlag (1 the whole window, 2 the diary, 3 the leisure centre, 4 the
// alarms, 5 the address book), the user password in sText50 and the top-level password in
// sText100, each in the verifier's stored form. The passwords are checked by PasswordCheck; this
// class writes them. A save leaves the fields it does not write byte for byte as they are in the
// file (zero bytes in a record never written).
class PasswordStore
{
public:
    static constexpr int FlagCount = 5;
    static constexpr int MinLength = 6;
    static constexpr int MaxLength = 15;
    using Flags = std::array<bool, FlagCount>;

    enum class Refusal { None, TooShort, Mismatch };

    PasswordStore(QString setFilePath, const PasswordVerifier& verifier);

    // The flags as stored (sPwdSet(2)): a flag is set when its character reads as the number 1.
    // A file that cannot be read gives no flags and `error`.
    Flags flags(QString* error = nullptr) const;
    // sPwdSet(0): the flags, and the user password when `password` is not empty, in one write.
    SetFile::Status saveUser(const Flags& flags, const QString& password);
    // sPwdSet(1): the top-level password; an empty `password` writes nothing.
    SetFile::Status saveTopLevel(const QString& password);

    // The checks of a new password and its repeat (actions 11 and 12): 1-5 characters are too
    // short; then the repeat must be the same text exactly. Both empty pass.
    static Refusal check(const QString& password, const QString& repeat);

private:
    SetFile::Status store(const std::function<void(SetRec&)>& change);

    SetFile m_file;
    const PasswordVerifier& m_verifier;
};

} // namespace qm
