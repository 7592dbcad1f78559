#include "settings/skin_choice.h"

#include "platform/autostart.h"
#include "platform/random.h"
#include "shell/common/app_paths.h"
#include "shell/common/storage/records/set_file.h"
#include "shell/common/text/gb_text.h"

#include <QDir>

namespace qm {

QString SkinChoice::Slot::path() const
{
    return index >= 0 && index < files.size() ? folder + u'/' + files.at(index) : QString();
}

SkinChoice::SkinChoice(const AppPaths& paths, Random& random)
    : m_paths(paths)
    , m_random(random)
{
}

QStringList SkinChoice::listPictures(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.gif"), QStringLiteral("*.bmp")},
                         QDir::Files,
                         QDir::Name | QDir::IgnoreCase);
}

int SkinChoice::chooseIndex(const QStringList& files, const QString& storedName, bool random, double draw)
{
    if (files.isEmpty())
        return -1;
    if (random) {
        const int i = static_cast<int>(draw * files.size());
        return i < 0 ? 0 : i >= files.size() ? int(files.size()) - 1 : i;
    }
    const QString name = blankTrimmed(storedName.left(40));
    const qsizetype found = files.indexOf(name);
    return found < 0 ? 0 : int(found);
}

SkinChoice::State SkinChoice::read(const Autostart& autostart) const
{
    State state;
    state.autostart = !autostart.read().isEmpty();
    const std::array<QString, 3> folders{
        QStringLiteral("Skins/Bgimg"), QStringLiteral("Skins/Label"), QStringLiteral("Skins/Fpage")};
    const SetFile file(m_paths.setFilePath());
    const SetRec skin = file.read(RecSkin);
    const SetRec front = file.read(RecFrontPage);
    const std::array<bool, 3> random{skin.nVal == 1, textAsNumber(skin.sFlag.left(1)) == 1, front.nVal == 1};
    const std::array<QString, 3> names{skin.sText50, skin.sText100, front.sText50};
    for (std::size_t i = 0; i < 3; ++i) {
        Slot& slot = state.choices[i];
        slot.folder = m_paths.file(folders[i]);
        slot.files = listPictures(slot.folder);
        slot.random = random[i];
        slot.index = chooseIndex(slot.files, names[i], slot.random, slot.random ? m_random.uniform() : 0.0);
    }
    return state;
}

} // namespace qm
