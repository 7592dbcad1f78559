/*
 * Loads the play list and the skin and autostart settings when asked, not in the constructor.
 * Whoever takes the pictures must be connected to pictureChosen before sReadHJ() runs, as they are
 * sent during that call.
 */
#include "shell/panels/p_set_up.h"

#include "shell/common/app_paths.h"

#include <QPixmap>

namespace qm {

pSetUp::pSetUp(const AppPaths& paths, const Autostart& autostart, Random& random, QWidget* parent)
    : PanelForm(QStringLiteral("设置"), parent)
    , m_paths(paths)
    , m_autostart(autostart)
    , m_random(random)
{
}

void pSetUp::sGetPyList()
{
    m_playList = PlayList::load(m_paths.playListPath());
}

void pSetUp::sReadHJ()
{
    m_environment = SkinChoice(m_paths, m_random).read(m_autostart);
    for (int slot = 0; slot < 3; ++slot) {
        const QString path = m_environment.choices[static_cast<std::size_t>(slot)].path();
        if (path.isEmpty())
            continue;
        const QPixmap picture(path);
        if (!picture.isNull())
            emit pictureChosen(slot, picture);
    }
}

} // namespace qm
