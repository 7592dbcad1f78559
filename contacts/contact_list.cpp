#include "contacts/contact_list.h"

#include <QStringDecoder>

#include <algorithm>

namespace qm::contacts {

QStringView ContactList::cell(qsizetype row, int column) const
{
    const std::size_t at = std::size_t(row) * ColumnCount + std::size_t(column);
    const quint32 start = m_starts[at];
    const quint32 end = column + 1 < ColumnCount ? m_starts[at + 1] : m_ends[std::size_t(row)];
    return QStringView(m_text).sliced(start, end - start);
}

void ContactList::append(qint64 id, const std::array<QStringView, ColumnCount>& cells)
{
    beginRow(id);
    for (const QStringView cell : cells)
        addCell(cell);
}

void ContactList::beginRow(qint64 id)
{
    m_ids.push_back(id);
    m_ends.push_back(quint32(m_text.size()));
}

void ContactList::makeRoom(qsizetype more)
{
    const qsizetype needed = m_text.size() + more;
    if (m_text.capacity() < needed)
        m_text.reserve(std::max(needed, 2 * m_text.capacity()));
}

void ContactList::addCell(QStringView cell)
{
    m_starts.push_back(quint32(m_text.size()));
    makeRoom(cell.size());
    m_text.append(cell);
    m_ends.back() = quint32(m_text.size());
}

void ContactList::addCellUtf8(QByteArrayView cell)
{
    m_starts.push_back(quint32(m_text.size()));
    if (cell.isEmpty())
        return;
    // UTF-16 never takes more units than UTF-8 takes bytes: decode into that room, keep what it used.
    const qsizetype at = m_text.size();
    makeRoom(cell.size());
    m_text.resize(at + cell.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(m_text.data() + at, cell);
    m_text.resize(end - m_text.constData());
    m_ends.back() = quint32(m_text.size());
}

ContactList ContactList::reordered(const std::vector<qsizetype>& order) const
{
    ContactList sorted;
    sorted.m_text = m_text;
    sorted.m_ids.reserve(order.size());
    sorted.m_starts.reserve(order.size() * ColumnCount);
    sorted.m_ends.reserve(order.size());
    for (const qsizetype row : order) {
        const auto r = std::size_t(row);
        sorted.m_ids.push_back(m_ids[r]);
        const auto first = m_starts.cbegin() + std::ptrdiff_t(r * ColumnCount);
        sorted.m_starts.insert(sorted.m_starts.end(), first, first + ColumnCount);
        sorted.m_ends.push_back(m_ends[r]);
    }
    return sorted;
}

void ContactList::clear()
{
    m_text = QString();
    m_ids = {};
    m_starts = {};
    m_ends = {};
}

} // namespace qm::contacts
