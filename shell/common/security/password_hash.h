#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace qm {

// Checks typed passwords against the stored form kept in a text field of the settings record
// file. The one place where passwords are hashed and compared: the lock prompt and the settings
// lock both use it.
//
// Stored form: "$q1$", the base64 of a random 12-byte salt, "$", the base64 of a 12-byte
// PBKDF2-HMAC-SHA256 key of the password's UTF-8 bytes (Iterations rounds): 37 ASCII characters,
// so it fits the 39 characters a password field keeps. The tag names the whole recipe; a
// different recipe needs a new tag.
//
// A blank stored field (only spaces and zero bytes: never set) stands for the initial password,
// which the typed text must then equal. A field that is not blank and does not hold a well-formed
// stored form (for instance a password kept by an older build in scrambled form) matches no
// typed text at all, so such a password has to be set again.
class PasswordVerifier
{
public:
    static constexpr int Iterations = 45000;
    static constexpr int MaxStoredLength = 39;
    // Only this many leading characters of a stored field are looked at.
    static constexpr int FieldWindow = 40;

    // The default of the InitialPassword setting.
    static QString defaultInitialPassword() { return QStringLiteral("806179"); }

    // `initialPassword` is the InitialPassword setting.
    explicit PasswordVerifier(QString initialPassword = defaultInitialPassword());

    const QString& initialPassword() const { return m_initialPassword; }

    // The stored form of `password`, with a fresh random salt: two calls give different texts.
    QString hash(QStringView password) const;

    // Whether `typed` (taken exactly as typed: nothing trimmed, letter case significant) opens
    // the password kept in `storedField` (the whole field as read, padding included).
    bool verify(QStringView typed, QStringView storedField) const;

private:
    static QByteArray deriveKey(QStringView password, const QByteArray& salt);

    QString m_initialPassword;
};

} // namespace qm
