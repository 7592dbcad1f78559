#include "contacts/contact_list.h"

#include <QStringDecoder>

#include <algorithm>

namespace qm::contacts {

quint32 ContactList::cellEnd(const Row& row, int column) const
{
    if (row.ends[ColumnCount - 1] == kLong)
        return m_longRows[std::size_t(row.ends[0]) | std::size_t(row.ends[1]) << 16][std::size_t(column)];
    return row.ends[std::size_t(column)];
}

QStringView ContactList::cell(qsizetype row, int column) const
{
    const Row& r = m_rows[row];
    const quint32 begin = column == 0 ? 0 : cellEnd(r, column - 1);
    return QStringView(m_text).sliced(r.start + begin, cellEnd(r, column) - begin);
}

void ContactList::append(qint64 id, const std::array<QStringView, ColumnCount>& cells)
{
    beginRow(id);
    for (const QStringView cell : cells)
        addCell(cell);
}

void ContactList::beginRow(qint64 id)
{
    m_rows.append(Row{.id = id, .start = quint32(m_text.size())});
    m_cells = 0;
}

qsizetype ContactList::makeRoom(qsizetype more)
{
    const qsizetype needed = m_text.size() + more;
    if (m_text.capacity() < needed)
        m_text.reserve(std::max(needed, 2 * m_text.capacity()));
    return m_text.size();
}

void ContactList::endCell(qsizetype end)
{
    Row& row = m_rows.back();
    const auto length = quint32(end - row.start);
    const auto cell = std::size_t(m_cells++);
    if (row.ends[ColumnCount - 1] == kLong) {
        m_longRows.back()[cell] = length;
        return;
    }
    if (length <= kShortLimit) {
        row.ends[cell] = quint16(length);
        return;
    }
    // The first cell that does not fit: this contact's ends move to a long row.
    LongEnds ends{};
    for (std::size_t c = 0; c < cell; ++c)
        ends[c] = row.ends[c];
    ends[cell] = length;
    const std::size_t index = m_longRows.size();
    m_longRows.push_back(ends);
    row.ends[0] = quint16(index & 0xFFFF);
    row.ends[1] = quint16(index >> 16);
    row.ends[ColumnCount - 1] = kLong;
}

void ContactList::addCell(QStringView cell)
{
    makeRoom(cell.size());
    m_text.append(cell);
    endCell(m_text.size());
}

void ContactList::addCellUtf8(QByteArrayView cell)
{
    const qsizetype at = makeRoom(cell.size());
    if (!cell.isEmpty()) {
        // UTF-16 never takes more units than UTF-8 takes bytes: decode into that room, keep what
        // it used. ASCII (the digits of telephones and QQ numbers) is widened as it is.
        m_text.resize(at + cell.size());
        QChar* out = m_text.data() + at;
        const auto* bytes = reinterpret_cast<const uchar*>(cell.data());
        qsizetype i = 0;
        while (i < cell.size() && bytes[i] < 0x80) {
            out[i] = QChar(char16_t(bytes[i]));
            ++i;
        }
        if (i < cell.size()) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QChar* end = decoder.appendToBuffer(out + i, cell.sliced(i));
            m_text.resize(end - m_text.constData());
        }
    }
    endCell(m_text.size());
}

ContactList ContactList::reordered(const std::vector<qsizetype>& order) const
{
    ContactList sorted;
    sorted.m_text = m_text;
    sorted.m_longRows = m_longRows;
    sorted.m_rows.reserve(qsizetype(order.size()));
    for (const qsizetype row : order)
        sorted.m_rows.append(m_rows[row]);
    return sorted;
}

void ContactList::clear()
{
    m_text = QString();
    m_rows = {};
    m_longRows = {};
    m_cells = ColumnCount;
}

} // namespace qm::contacts
