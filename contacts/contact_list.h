#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace qm::contacts {

// Listed contacts: each one's id and the five cells of its table row (name, sex, telephone,
// QQ/MSN, place), in one text buffer instead of a string per cell, so a list of 100,000 contacts
// costs a few megabytes.
class ContactList
{
public:
    static constexpr int ColumnCount = 5;

    qsizetype size() const { return qsizetype(m_ids.size()); }
    bool isEmpty() const { return m_ids.empty(); }
    qint64 id(qsizetype row) const { return m_ids[std::size_t(row)]; }
    QStringView cell(qsizetype row, int column) const;
    QStringView name(qsizetype row) const { return cell(row, 0); }

    void append(qint64 id, const std::array<QStringView, ColumnCount>& cells);
    // A contact added cell by cell, as the database hands them over: its id, then its
    // ColumnCount cells in order, as text or as UTF-8.
    void beginRow(qint64 id);
    void addCell(QStringView cell);
    void addCellUtf8(QByteArrayView cell);
    // The same contacts in the order of `order` (positions of this list); they share the text.
    ContactList reordered(const std::vector<qsizetype>& order) const;
    void clear();

private:
    // Room for `more` further characters, growing the text's capacity by doubling.
    void makeRoom(qsizetype more);

    QString m_text;
    std::vector<qint64> m_ids;
    std::vector<quint32> m_starts; // ColumnCount per row: where each cell starts in the text
    std::vector<quint32> m_ends; // per row: where its last cell ends
};

} // namespace qm::contacts
