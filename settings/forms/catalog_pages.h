#pragma once

#include "settings/forms/personal_pages.h"
#include "settings/forms/personal_services.h"
#include "shell/common/storage/database/data_cycle.h"

#include <memory>

namespace qm {

class FavoritesForm;
class GroupsForm;
class pSetUp;

// Pages 2 (web favourites) and 6 (the groups of the diary, the address book and the favourites),
// actions 5-10.
class CatalogPages final : public PersonalPages
{
public:
    // The panel outlives the pages (it owns them); the services' pointers outlive the panel.
    CatalogPages(pSetUp& panel, const PersonalServices& services);
    ~CatalogPages() override;

    void build() override;
    void sLoadFavGroups() override;
    void selectDefaultOwner() override;
    void runAction(int action) override;

    FavoritesForm& favorites() { return *m_favorites; }
    GroupsForm& groups() { return *m_groups; }

private:
    DataCycle m_mainDb;
    std::unique_ptr<FavoritesForm> m_favorites;
    std::unique_ptr<GroupsForm> m_groups;
};

std::unique_ptr<PersonalPages> makeCatalogPages(pSetUp& panel, const PersonalServices& services);

} // namespace qm
