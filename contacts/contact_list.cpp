#include "contacts/contact_list.h"

namespace qm::contacts {

QStringView ContactList::cell(qsizetype row, int column) const
{
    const std::size_t at = std::size_t(row) * ColumnCount + std::size_t(column);
    const quint32 start = m_starts[at];
    const quint32 end = at + 1 < m_starts.size() ? m_starts[at + 1] : quint32(m_text.size());
    return QStringView(m_text).sliced(start, end - start);
}

void ContactList::append(qint64 id, const std::array<QStringView, ColumnCount>& cells)
{
    m_ids.push_back(id);
    for (const QStringView cell : cells) {
        m_starts.push_back(quint32(m_text.size()));
        m_text.append(cell);
    }
}

ContactList ContactList::reordered(const std::vector<qsizetype>& order) const
{
    ContactList sorted;
    sorted.m_text.reserve(m_text.size());
    sorted.m_ids.reserve(order.size());
    sorted.m_starts.reserve(m_starts.size());
    for (const qsizetype row : order) {
        std::array<QStringView, ColumnCount> cells;
        for (int c = 0; c < ColumnCount; ++c)
            cells[std::size_t(c)] = cell(row, c);
        sorted.append(id(row), cells);
    }
    return sorted;
}

void ContactList::clear()
{
    m_text = QString();
    m_ids = {};
    m_starts = {};
}

} // namespace qm::contacts
