#include "shell/common/security/password_hash.h"

#include "shell/common/text/gb_text.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>
#include <utility>

namespace qm {

namespace {

constexpr QLatin1StringView kTag("$q1$");
constexpr int kSaltBytes = 12;
constexpr int kKeyBytes = 12;
constexpr int kSaltChars = 16; // base64 of 12 bytes, no padding
constexpr int kKeyChars = 16;
constexpr int kStoredLength = 4 + kSaltChars + 1 + kKeyChars;
static_assert(kStoredLength <= PasswordVerifier::MaxStoredLength);

// Compares without stopping at the first difference, so the time taken tells nothing about how
// much of a secret matched.
bool equalConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool decodeBase64(QStringView text, qsizetype bytes, QByteArray& out)
{
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes)
        return false;
    out = std::move(decoded.decoded);
    return true;
}

} // namespace

PasswordVerifier::PasswordVerifier(QString initialPassword)
    : m_initialPassword(std::move(initialPassword))
{
}

QByteArray PasswordVerifier::deriveKey(QStringView password, const QByteArray& salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, Iterations, kKeyBytes);
}

QString PasswordVerifier::hash(QStringView password) const
{
    std::array<quint32, kSaltBytes / 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), kSaltBytes);
    return kTag + QString::fromLatin1(salt.toBase64()) + u'$' +
           QString::fromLatin1(deriveKey(password, salt).toBase64());
}

bool PasswordVerifier::verify(QStringView typed, QStringView storedField) const
{
    const QString stored = blankTrimmed(storedField.first(qMin<qsizetype>(storedField.size(), FieldWindow)));
    if (stored.isEmpty())
        return equalConstantTime(typed.toUtf8(), m_initialPassword.toUtf8());

    QByteArray salt;
    QByteArray key;
    const QStringView form(stored);
    if (form.size() != kStoredLength || !form.startsWith(kTag) || form[kTag.size() + kSaltChars] != u'$' ||
        !decodeBase64(form.sliced(kTag.size(), kSaltChars), kSaltBytes, salt) ||
        !decodeBase64(form.last(kKeyChars), kKeyBytes, key))
        return false;
    return equalConstantTime(deriveKey(typed, salt), key);
}

} // namespace qm
