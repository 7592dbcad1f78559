#include "lookups/page_switch.h"

namespace qm::lookups {

bool PageSwitch::go(int page)
{
    if (page < 0 || page >= kPageCount)
        return false;
    m_page = page;
    return true;
}

bool PageSwitch::hasPageBackground(int page)
{
    switch (page) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

void ViewTabs::choose(int tab)
{
    if (tab >= 0 && tab <= 2)
        m_chosen = tab;
}

} // namespace qm::lookups
