#include "settings/forms/catalog_pages.h"

#include "settings/forms/favorites_form.h"
#include "settings/forms/groups_form.h"
#include "shell/common/app_paths.h"

namespace qm {

CatalogPages::CatalogPages(pSetUp& panel, const PersonalServices& services)
    : m_mainDb(services.paths.mainDbPath())
    , m_favorites(std::make_unique<FavoritesForm>(panel, services, m_mainDb))
    , m_groups(std::make_unique<GroupsForm>(panel, services, m_mainDb, [this] { m_favorites->sLoadFavGroups(true); }))
{
}

CatalogPages::~CatalogPages() = default;

void CatalogPages::build()
{
    m_favorites->build();
    m_groups->build();
}

void CatalogPages::sLoadFavGroups()
{
    // At the panel's creation: a database that cannot be read was told by the start-up's check.
    m_favorites->sLoadFavGroups(false);
}

void CatalogPages::selectDefaultOwner()
{
    m_groups->selectDefaultOwner();
}

void CatalogPages::runAction(int action)
{
    if (action >= 5 && action <= 7)
        m_favorites->runAction(action);
    else if (action >= 8 && action <= 10)
        m_groups->runAction(action);
}

std::unique_ptr<PersonalPages> makeCatalogPages(pSetUp& panel, const PersonalServices& services)
{
    return std::make_unique<CatalogPages>(panel, services);
}

} // namespace qm
