#include "settings/password_store.h"

#include "shell/common/security/password_hash.h"
#include "shell/common/text/gb_text.h"

namespace qm {

PasswordStore::PasswordStore(QString setFilePath, const PasswordVerifier& verifier)
    : m_file(std::move(setFilePath))
    , m_verifier(verifier)
{
}

PasswordStore::Flags PasswordStore::flags(QString* error) const
{
    const SetRec rec = m_file.read(RecPassword, error);
    Flags out{};
    for (int i = 0; i < FlagCount && i < rec.sFlag.size(); ++i)
        out[static_cast<std::size_t>(i)] = textAsNumber(QStringView(rec.sFlag).mid(i, 1)) == 1;
    return out;
}

SetFile::Status PasswordStore::saveUser(const Flags& flags, const QString& password)
{
    QString text;
    for (bool f : flags)
        text += f ? QLatin1Char('1') : QLatin1Char('0');
    text += QStringLiteral("0000000");
    // The slow hash is made before the file is opened.
    const QString stored = password.isEmpty() ? QString() : m_verifier.hash(password);
    return store([&](SetRec& rec) {
        rec.sFlag = text;
        rec.kept = SetRec::Field::Text100;
        if (!stored.isEmpty())
            rec.sText50 = stored;
        else
            rec.kept |= SetRec::Field::Text50;
    });
}

SetFile::Status PasswordStore::saveTopLevel(const QString& password)
{
    if (password.isEmpty())
        return {};
    const QString stored = m_verifier.hash(password);
    return store([&](SetRec& rec) {
        rec.sText100 = stored;
        rec.kept = SetRec::Field::Flag | SetRec::Field::Text50;
    });
}

SetFile::Status PasswordStore::store(const std::function<void(SetRec&)>& change)
{
    return m_file.update({RecPassword}, [&](SetFile::Records& r) {
        SetRec& rec = r[RecPassword];
        rec.nNo = RecPassword;
        change(rec);
    });
}

PasswordStore::Refusal PasswordStore::check(const QString& password, const QString& repeat)
{
    if (!password.isEmpty() && password.size() < MinLength)
        return Refusal::TooShort;
    if (repeat != password)
        return Refusal::Mismatch;
    return Refusal::None;
}

} // namespace qm
