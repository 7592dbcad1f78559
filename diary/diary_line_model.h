#pragma once

#include <QAbstractListModel>

namespace qm {

class DiaryPanelModel;

// The record list over the panel's lines: one row per listed row, its line text; nothing is
// copied, so a view lists 100,000 entries without an item each. refresh() after the panel's lines
// changed (linesSerial()), before the event loop runs again.
class DiaryLineModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit DiaryLineModel(const DiaryPanelModel& panel, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void refresh();

private:
    const DiaryPanelModel& m_panel;
};

} // namespace qm
