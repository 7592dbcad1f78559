#include "lookups/forms/cx_search_page.h"

#include "shell/common/image_list.h"

#include "platform/message_box.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_rows.h"
#include "shell/common/forms/text_select_all.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace qm::lookups {

CxSearchPage::CxSearchPage(const QString& mainDbPath, MessageBoxService& messages, QWidget* parent)
    : QWidget(parent)
    , m_search(mainDbPath)
    , m_messages(messages)
{
    m_lists[0] = new ComboFocusFrame(QRect(0, 28, 100, 18), this);
    auto* find = new QLabel(QStringLiteral("查找-"), this);
    find->setGeometry(104, 30, 32, 14);
    find->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    m_lists[1] = new ComboFocusFrame(QRect(136, 28, 80, 18), this);

    m_text = new QLineEdit(this);
    m_text->setGeometry(222, 28, 145, 18);
    new TextSelectAll(m_text, TextSelectAll::OnDoubleClick);
    connect(m_text, &QLineEdit::returnPressed, this, [this] { cxDoSearch(0); });

    m_button = new SkinButton(10, 11, 12, QSize(54, 20), this);
    m_button->move(376, 27);
    m_button->setCaption(ImageList::picture(QStringLiteral("lookups_search")));
    connect(m_button, &SkinButton::clicked, this, [this] { cxDoSearch(0); });

    m_list = new QTreeWidget(this);
    m_list->setGeometry(0, 52, 438, 326);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    fitRowsToText(m_list);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionsMovable(false);

    connect(m_lists[0]->combo(), &QComboBox::activated, this, [this] { cxQueryCity(CitySearch::Kind::Province); });
}

void CxSearchPage::cxLoadSearchLists()
{
    QComboBox* provinces = m_lists[0]->combo();
    provinces->clear();
    provinces->addItems(CitySearch::provinces());
    provinces->setCurrentIndex(CitySearch::kDefaultProvince);
    QComboBox* kinds = m_lists[1]->combo();
    kinds->clear();
    kinds->addItems(CitySearch::kinds());
    kinds->setCurrentIndex(CitySearch::kDefaultKind);
    cxQueryCity(CitySearch::Kind::Province);
}

void CxSearchPage::cxQueryCity(CitySearch::Kind kind)
{
    const QString text = kind == CitySearch::Kind::Province ? m_lists[0]->combo()->currentText() : m_text->text();
    QString failure;
    const QList<CityRow> rows = m_search.query(kind, text, &failure);

    // The columns are rebuilt on every query, then the items go in as one batch.
    m_list->clear();
    const auto& columns = CitySearch::columns();
    QStringList headings;
    for (const auto& c : columns)
        headings.append(c.heading);
    m_list->setColumnCount(int(columns.size()));
    m_list->setHeaderLabels(headings);
    for (int i = 0; i < columns.size(); ++i)
        m_list->setColumnWidth(i, columns.at(i).width);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const CityRow& row : rows)
        items.append(new QTreeWidgetItem(QStringList{row.province, row.city, row.area, row.areaCode, row.postCode}));
    m_list->addTopLevelItems(items);
    if (!failure.isEmpty())
        m_messages.inform(failureTitle(), failure);
}

void CxSearchPage::cxDoSearch(int index)
{
    switch (CitySearch::stepFor(index, m_text->text())) {
    case CitySearch::Step::Nothing:
        return;
    case CitySearch::Step::AskForText:
        m_messages.inform(failureTitle(), CitySearch::emptyTextMessage());
        m_text->setFocus();
        return;
    case CitySearch::Step::Run:
        cxQueryCity(CitySearch::typedKind(m_lists[1]->combo()->currentIndex()));
        return;
    }
}

} // namespace qm::lookups
