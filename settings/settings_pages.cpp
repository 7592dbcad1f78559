#include "settings/settings_pages.h"

namespace qm {

SettingsPages::Entry SettingsPages::choose(int page)
{
    Entry e;
    if (page < 0 || page >= Count)
        return e;
    e.chosen = true;
    m_page = page;
    switch (page) {
    case 1:
        e.loads = {Load::Background, Load::PlayList};
        break;
    case PersonalPage:
        e.loads = {Load::NoteReselect, Load::UserInfo, Load::InitEditor};
        break;
    case PasswordPage:
        e.loads = {Load::Background, Load::PasswordFlags, Load::PasswordPicture};
        break;
    case 6:
        e.loads = {Load::GroupOwner};
        break;
    default:
        break;
    }
    // The page's own data is loaded first, so it lies ready behind the cover.
    if (behindCover(page)) {
        e.showCover = !m_cover;
        e.focusPassword = true;
        m_cover = true;
    } else {
        e.hideCover = m_cover;
        m_cover = false;
    }
    return e;
}

} // namespace qm
