#pragma once

#include <QAbstractItemView>
#include <QString>

namespace qm::test {

// Rows of a list or table view over a model, read and chosen the way a user sees them.
inline int rowCount(const QAbstractItemView* view)
{
    return view->model()->rowCount();
}

inline int currentRow(const QAbstractItemView* view)
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

inline void setCurrentRow(QAbstractItemView* view, int row)
{
    view->setCurrentIndex(view->model()->index(row, 0));
}

inline QString rowText(const QAbstractItemView* view, int row, int column = 0)
{
    return view->model()->index(row, column).data().toString();
}

inline QString currentText(const QAbstractItemView* view)
{
    return rowText(view, currentRow(view));
}

} // namespace qm::test
