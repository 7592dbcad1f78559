#include "contacts/contact_list.h"

#include "shell/common/log.h"

#include <QStringEncoder>

#include <algorithm>
#include <limits>

namespace qm::contacts {

qint64 ContactList::id(qsizetype row) const
{
    const Row& r = m_rows[row];
    return r.isLong ? m_longRows[r.id].id : qint64(r.id);
}

quint32 ContactList::cellEnd(const Row& row, int column) const
{
    return row.isLong ? m_longRows[row.id].ends[std::size_t(column)] : row.ends[std::size_t(column)];
}

QUtf8StringView ContactList::cell(qsizetype row, int column) const
{
    const Row& r = m_rows[row];
    const quint32 begin = column == 0 ? 0 : cellEnd(r, column - 1);
    return QUtf8StringView(m_text.constData() + r.start + begin, cellEnd(r, column) - begin);
}

void ContactList::append(qint64 id, const std::array<QStringView, ColumnCount>& cells)
{
    beginRow(id);
    for (const QStringView cell : cells)
        addCell(cell);
}

void ContactList::beginRow(qint64 id)
{
    dropOpenRow();
    m_rows.append(Row{.id = quint32(id), .start = quint32(m_text.size())});
    if (id < 0 || id > qint64(std::numeric_limits<quint32>::max()))
        makeLong().id = id;
    m_cells = 0;
    m_adding = Adding::Open;
}

bool ContactList::takesCell()
{
    if (m_adding == Adding::Open)
        return true;
    if (m_adding == Adding::Full) {
        qCWarning(qmStorage) << "contact list: a contact with more than" << ColumnCount << "cells refused, id"
                             << id(m_rows.size() - 1);
        dropLastRow();
        m_adding = Adding::Refused;
    } else if (m_adding == Adding::None) {
        qCWarning(qmStorage) << "contact list: a cell of no contact refused";
    }
    return false;
}

void ContactList::dropOpenRow()
{
    if (m_adding != Adding::Open)
        return;
    qCWarning(qmStorage) << "contact list: a contact with" << m_cells << "of its" << ColumnCount << "cells refused, id"
                         << id(m_rows.size() - 1);
    dropLastRow();
    m_adding = Adding::None;
}

void ContactList::dropLastRow()
{
    const Row row = m_rows.takeLast();
    if (row.isLong)
        m_longRows.pop_back();
    m_text.truncate(row.start);
}

ContactList::LongRow& ContactList::makeLong()
{
    Row& row = m_rows.back();
    LongRow& long_ = m_longRows.emplace_back();
    long_.id = row.id;
    for (std::size_t c = 0; c < row.ends.size(); ++c)
        long_.ends[c] = row.ends[c];
    row.id = quint32(m_longRows.size() - 1);
    row.isLong = true;
    return long_;
}

void ContactList::endCell(qsizetype end)
{
    Row& row = m_rows.back();
    const auto length = quint32(end - row.start);
    const auto cell = std::size_t(m_cells++);
    if (m_cells == ColumnCount)
        m_adding = Adding::Full;
    if (!row.isLong && length <= std::numeric_limits<quint8>::max()) {
        row.ends[cell] = quint8(length);
        return;
    }
    (row.isLong ? m_longRows[row.id] : makeLong()).ends[cell] = length;
}

bool ContactList::addCell(QStringView cell)
{
    if (!takesCell())
        return false;
    // Encode into the room the encoder asks for, keep what it used.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const qsizetype at = m_text.size();
    m_text.resize(at + encoder.requiredSpace(cell.size()));
    const char* end = encoder.appendToBuffer(m_text.data() + at, cell);
    m_text.truncate(end - m_text.constData());
    endCell(m_text.size());
    return true;
}

bool ContactList::addCellUtf8(QByteArrayView cell)
{
    if (!takesCell())
        return false;
    m_text.append(cell);
    endCell(m_text.size());
    return true;
}

void ContactList::reorder(const std::vector<qsizetype>& order)
{
    dropOpenRow();
    // In place, one cycle of the permutation at a time: no second copy of the records.
    std::vector<bool> placed(order.size());
    for (std::size_t first = 0; first < order.size(); ++first) {
        if (placed[first])
            continue;
        const Row kept = m_rows[qsizetype(first)];
        std::size_t at = first;
        for (;;) {
            placed[at] = true;
            const auto from = std::size_t(order[at]);
            if (from == first) {
                m_rows[qsizetype(at)] = kept;
                break;
            }
            m_rows[qsizetype(at)] = m_rows[qsizetype(from)];
            at = from;
        }
    }
}

void ContactList::clear()
{
    m_text = QByteArray();
    m_rows = {};
    m_longRows = {};
    m_cells = 0;
    m_adding = Adding::None;
}

} // namespace qm::contacts
