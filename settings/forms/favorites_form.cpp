#include "settings/forms/favorites_form.h"

#include "settings/forms/combo_refill.h"
#include "settings/forms/p_set_up.h"
#include "settings/forms/personal_services.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_select_all.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace qm {

namespace {

const LabelLook kInk{.color = Qt::black};

} // namespace

FavoritesForm::FavoritesForm(pSetUp& panel, const PersonalServices& services, const DataCycle& mainDb)
    : QObject(nullptr)
    , m_panel(panel)
    , m_model(mainDb, services.messages, services.shellOpen)
{
}

QComboBox* FavoritesForm::sCmb(int i) const
{
    return i == 0 ? m_filter : i == 1 ? m_filterIds : i == 2 ? m_groups : nullptr;
}

QLineEdit* FavoritesForm::sTxt(int i) const
{
    return i >= 1 && i <= 3 ? m_sTxt.at(std::size_t(i - 1)) : nullptr;
}

void FavoritesForm::build()
{
    QWidget* page = m_panel.sbgPic(2);
    // The top row: filter, the address clicked last, 转到.
    makeLabel(page, QPoint(8, 37), QStringLiteral("网站类别："), kInk);
    m_filter = m_panel.sCmb(0);
    m_filter->parentWidget()->parentWidget()->move(68, 34);
    makeLabel(page, QPoint(198, 37), QStringLiteral("网址："), kInk);
    m_sTxt[0] = TextSelectAll::newBox(page, QRect(234, 34, 136, 18));
    m_sTxt[0]->setReadOnly(true);
    m_panel.spnPic(5)->move(376, 32);

    m_sLstView = new QTreeWidget(page);
    m_sLstView->setObjectName(QStringLiteral("sLstView"));
    m_sLstView->setGeometry(8, 60, 422, 236);
    m_sLstView->setRootIsDecorated(false);
    m_sLstView->setUniformRowHeights(true);
    m_sLstView->setAllColumnsShowFocus(true);
    m_sLstView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sLstView->setHeaderLabels({QStringLiteral("网站名称"), QStringLiteral("类别"), QStringLiteral("网址")});
    m_sLstView->header()->setSectionsMovable(false);
    m_sLstView->header()->setStretchLastSection(false);
    for (const auto& [column, width] : {std::pair{0, 100}, std::pair{1, 80}, std::pair{2, 240}})
        m_sLstView->setColumnWidth(column, width);

    // The add row and the address row.
    makeLabel(page, QPoint(8, 307), QStringLiteral("网站名称："), kInk);
    m_sTxt[1] = TextSelectAll::newBox(page, QRect(68, 304, 110, 18));
    makeLabel(page, QPoint(186, 307), QStringLiteral("网站类别："), kInk);
    m_groups = m_panel.sCmb(2);
    m_groups->parentWidget()->parentWidget()->move(250, 304);
    m_panel.spnPic(6)->move(376, 302);
    makeLabel(page, QPoint(8, 335), QStringLiteral("网址："), kInk);
    m_sTxt[2] = TextSelectAll::newBox(page, QRect(68, 332, 302, 18));
    m_sTxt[2]->setText(QStringLiteral("http://"));
    m_panel.spnPic(7)->move(376, 330);

    // The hidden ones: the filter's id twin, the list's id twin and the id of the site clicked.
    auto* holder = new QWidget(page);
    holder->hide();
    m_filterIds = new QComboBox(holder);
    m_sLvw = new QListWidget(holder);
    m_swFp = new QLabel(QStringLiteral("网站id"), holder);

    connect(m_filter, &QComboBox::activated, this, &FavoritesForm::filterClicked);
    connect(m_sLstView, &QTreeWidget::itemClicked, this, &FavoritesForm::rowClicked);
    // A double-click anywhere in the list opens the site clicked last (on a row: that row).
    m_sLstView->viewport()->installEventFilter(this);
    m_built = true;
}

bool FavoritesForm::eventFilter(QObject* watched, QEvent* event)
{
    // The double-click's first click has made the row under the pointer the one clicked last.
    if (m_sLstView && watched == m_sLstView->viewport() && event->type() == QEvent::MouseButtonDblClick)
        runAction(5);
    return QObject::eventFilter(watched, event);
}

void FavoritesForm::sLoadFavGroups(bool tell)
{
    if (!m_built)
        return;
    m_model.loadGroups(tell);
    refillCombo(m_filter, m_model.filterNames());
    refillCombo(m_filterIds, m_model.filterIds());
    refillCombo(m_groups, m_model.filterNames().mid(1));
    sLoadFavList();
}

void FavoritesForm::sLoadFavList()
{
    m_sLstView->clear();
    m_sLvw->clear();
    QList<QTreeWidgetItem*> rows;
    QStringList ids;
    rows.reserve(m_model.sites().size());
    for (const FavoriteStore::Site& site : m_model.sites()) {
        rows.append(new QTreeWidgetItem(QStringList{site.name, site.groupName, site.address}));
        ids.append(QString::number(site.id));
    }
    m_sLstView->addTopLevelItems(rows);
    m_sLvw->addItems(ids);
}

void FavoritesForm::filterClicked()
{
    m_filterIds->setCurrentIndex(m_filter->currentIndex());
    m_model.chooseFilter(m_filter->currentIndex());
    sLoadFavList();
}

void FavoritesForm::rowClicked()
{
    const int row = m_sLstView->indexOfTopLevelItem(m_sLstView->currentItem());
    const FavoriteStore::Site* site = m_model.click(row);
    if (!site)
        return;
    m_sTxt[0]->setText(site->address);
    m_sTxt[2]->setText(site->address);
    m_sTxt[1]->setText(site->name);
    m_swFp->setText(m_sLvw->item(row)->text());
}

void FavoritesForm::runAction(int action)
{
    if (!m_built)
        return;
    switch (action) {
    case 5:
        m_model.open(m_sTxt[0]->text());
        break;
    case 6:
        follow(m_model.add(m_sTxt[1]->text(), m_groups->currentIndex(), m_sTxt[2]->text()));
        break;
    case 7:
        follow(m_model.remove(m_sTxt[1]->text(), m_sTxt[2]->text()));
        break;
    default:
        break;
    }
}

void FavoritesForm::follow(const FavoritesPage::Step& step)
{
    if (step.listed)
        sLoadFavList();
    if (step.clearBoxes) {
        m_sTxt[1]->clear();
        m_sTxt[2]->clear();
    }
    if (step.focus == FavoritesPage::Step::Focus::Name)
        m_sTxt[1]->setFocus();
    else if (step.focus == FavoritesPage::Step::Focus::Address)
        m_sTxt[2]->setFocus();
}

} // namespace qm
