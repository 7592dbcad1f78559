/*
 * Serves the panel's lines to a list view straight from DiaryPanelModel::lineList(); as nothing is
 * stored here, refresh() only announces a model reset, which makes views ask for row count and
 * texts again.
 */
#include "diary/diary_line_model.h"

#include "diary/diary_panel_model.h"

namespace qm {

DiaryLineModel::DiaryLineModel(const DiaryPanelModel& panel, QObject* parent)
    : QAbstractListModel(parent)
    , m_panel(panel)
{
}

int DiaryLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_panel.lineList().size());
}

QVariant DiaryLineModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_panel.lineList().size())
        return {};
    return m_panel.lineList().text(index.row()).toString();
}

void DiaryLineModel::refresh()
{
    beginResetModel();
    endResetModel();
}

} // namespace qm
