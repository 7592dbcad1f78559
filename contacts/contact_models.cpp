#include "contacts/contact_models.h"

#include "contacts/contact_book.h"

namespace qm::contacts {

ContactNameModel::ContactNameModel(const ContactBook& book, QObject* parent)
    : QAbstractListModel(parent)
    , m_book(book)
{
}

int ContactNameModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_book.count());
}

QVariant ContactNameModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_book.count())
        return {};
    return m_book.name(index.row());
}

void ContactNameModel::refresh()
{
    beginResetModel();
    endResetModel();
}

ContactTableModel::ContactTableModel(const ContactBook& book, QObject* parent)
    : QAbstractTableModel(parent)
    , m_book(book)
{
}

int ContactTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_book.tableRowCount());
}

int ContactTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ContactBook::ColumnCount;
}

QVariant ContactTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_book.tableRowCount())
        return {};
    return m_book.tableCell(index.row(), index.column()).toString();
}

QVariant ContactTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ContactBook::columnHeaders().value(section);
}

void ContactTableModel::refresh()
{
    beginResetModel();
    endResetModel();
}

} // namespace qm::contacts
