#pragma once

#include <QAbstractListModel>
#include <QAbstractTableModel>

namespace qm::contacts {

class ContactBook;

// The name list over the book's listed contacts: one row per contact, its name; nothing is
// copied, so a view shows 100,000 names without an item each. refresh() after every change of the
// book's list (before the event loop runs again).
class ContactNameModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ContactNameModel(const ContactBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void refresh();

private:
    const ContactBook& m_book;
};

// The table view over the book's listed contacts: five columns, the rows in the book's table order
// (its sort column and direction); the headers are the book's. refresh() after every change of
// the book's list or order.
class ContactTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ContactTableModel(const ContactBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void refresh();

private:
    const ContactBook& m_book;
};

} // namespace qm::contacts
