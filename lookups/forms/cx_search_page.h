#pragma once

#include "lookups/city_search.h"

#include <QWidget>

class QLineEdit;
class QTreeWidget;

namespace qm {

class ComboFocusFrame;
class MessageBoxService;
class SkinButton;

namespace lookups {

// Page 4 of the lookups panel: the area-code and post-code search. The province list searches
// at once; the kind list only says what a typed search looks in.
class CxSearchPage final : public QWidget
{
    Q_OBJECT
public:
    CxSearchPage(const QString& mainDbPath, MessageBoxService& messages, QWidget* parent = nullptr);

    // Fills both lists and shows the places of the default province.
    void cxLoadSearchLists();
    // Runs the query of `kind` and refills the result list.
    void cxQueryCity(CitySearch::Kind kind);
    // The search button's action (only button 0 searches).
    void cxDoSearch(int index);

    QLineEdit* cxSTxt() const { return m_text; }
    QTreeWidget* cxLstView() const { return m_list; }
    ComboFocusFrame* cxsCmb(int i) const { return m_lists[i == 0 ? 0 : 1]; }

private:
    CitySearch m_search;
    MessageBoxService& m_messages;
    ComboFocusFrame* m_lists[2];
    QLineEdit* m_text;
    SkinButton* m_button;
    QTreeWidget* m_list;
};

} // namespace lookups
} // namespace qm
