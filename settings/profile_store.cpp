#include "settings/profile_store.h"

#include "settings/skin_choice.h"
#include "shell/common/app_paths.h"
#include "shell/common/text/gb_text.h"

namespace qm {

namespace {

const QString kNoBirthday = QStringLiteral("000000000000");

QString firstTrimmed(const QString& text, int count)
{
    return blankTrimmed(QStringView(text).left(count));
}

} // namespace

ProfileStore::ProfileStore(const AppPaths& paths)
    : m_paths(paths)
    , m_file(paths.setFilePath())
{
}

Profile ProfileStore::load(QString* error) const
{
    QString failure;
    const SetRec rec16 = m_file.read(RecProfile, &failure);
    const SetRec rec17 = failure.isEmpty() ? m_file.read(RecContact, &failure) : SetRec();
    if (error)
        *error = failure;
    Profile p;
    p.name = firstTrimmed(rec16.sText50, 20);
    p.avatar = rec16.sText100;
    p.sex = rec16.nVal;
    if (rec16.sFlag != kNoBirthday)
        p.birthday = rec16.sFlag.left(8);
    p.telephone = firstTrimmed(rec17.sText50, 20);
    p.messenger = firstTrimmed(rec17.sText100, 40);
    return p;
}

SetFile::Status ProfileStore::save(const Profile& profile)
{
    return m_file.update({RecProfile, RecContact},
                         [&](SetFile::Records& r) { apply(profile, r[RecProfile], r[RecContact]); });
}

void ProfileStore::apply(const Profile& profile, SetRec& rec16, SetRec& rec17)
{
    const QString birthday = profile.birthday.value_or(QString());
    rec16.nNo = RecProfile;
    rec16.nVal = static_cast<qint16>(profile.sex);
    rec16.sFlag = birthday.isEmpty() ? kNoBirthday : birthday + QStringLiteral("0000");
    rec16.sText50 = profile.name;
    rec16.sText100 = profile.avatar;
    rec17.nNo = RecContact;
    rec17.sText50 = profile.telephone;
    rec17.sText100 = profile.messenger;
}

ProfileStore::Refusal ProfileStore::check(const QString& name, const QString& birthday)
{
    if (name.isEmpty())
        return Refusal::NoName;
    if (!birthday.isEmpty() && birthday.size() < 8)
        return Refusal::BadBirthday;
    return Refusal::None;
}

QStringList ProfileStore::avatars() const
{
    return SkinChoice::listPictures(m_paths.file(QStringLiteral("Skins/Gravatar")));
}

QString ProfileStore::avatarPath(const QString& name) const
{
    return m_paths.file(QStringLiteral("Skins/Gravatar/") + name);
}

int ProfileStore::avatarIndex(const QStringList& avatars, const QString& stored)
{
    if (avatars.isEmpty())
        return -1;
    const QString name = blankTrimmed(stored);
    for (int i = 0; i < avatars.size(); ++i) {
        if (avatars[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

} // namespace qm
