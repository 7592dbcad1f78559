#pragma once

#include "shell/common/storage/records/set_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

class AppPaths;

// The user's profile as the profile page shows it.
struct Profile
{
    QString name;
    QString avatar; // a file name in Skins/Gravatar
    int sex = 0; // 0 "男", 1 "女", 2 "另类", -1 none chosen
    // Eight digits "yyyymmdd", or empty; on loading, nothing when no birthday is stored (the
    // box then keeps its text).
    std::optional<QString> birthday;
    QString telephone;
    QString messenger;
};

// Records 16 (RecProfile) and 17 (RecContact) of the settings file and the avatars of
// Skins/Gravatar.
//
// Record 16: nNo 16; nVal the sex; sFlag the birthday's eight digits and "0000", or twelve "0"
// when there is none; sText50 the name; sText100 the avatar's file name. Record 17: nNo 17, nVal
// and sFlag kept as they were, sText50 the telephone, sText100 the messenger number. Texts are
// stored as typed; loading keeps the first 20 (name, telephone) or 40 (messenger) characters,
// without leading and trailing blanks.
class ProfileStore
{
public:
    enum class Refusal { None, NoName, BadBirthday };

    explicit ProfileStore(const AppPaths& paths);

    // The profile as stored; a file that cannot be read gives the zero records and `error`.
    Profile load(QString* error = nullptr) const;
    // Both records in one write.
    SetFile::Status save(const Profile& profile);
    // The records as a save leaves them, from what they held.
    static void apply(const Profile& profile, SetRec& rec16, SetRec& rec17);

    // Action 13's checks: a name is needed; a birthday is empty or has at least eight characters
    // (the box takes eight digits at most).
    static Refusal check(const QString& name, const QString& birthday);

    // The avatar pictures: "*.jpg", "*.gif", "*.bmp" of Skins/Gravatar, in name order.
    QStringList avatars() const;
    QString avatarPath(const QString& name) const;
    // The entry equal to the whole stored name without its outer blanks, letter case ignored; the
    // first entry when none is; -1 for an empty list.
    static int avatarIndex(const QStringList& avatars, const QString& stored);

private:
    const AppPaths& m_paths;
    SetFile m_file;
};

} // namespace qm
