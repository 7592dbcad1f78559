#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace qm::contacts {

// Listed contacts: each one's id and the five cells of its table row (name, sex, telephone,
// QQ/MSN, place), in one text buffer instead of a string per cell, so a list of 100,000 contacts
// costs a few megabytes: per contact its id, where its cells start and where each ends.
class ContactList
{
public:
    static constexpr int ColumnCount = 5;

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    qint64 id(qsizetype row) const { return m_rows[row].id; }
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
    // Where a contact's cells end, counted from where its first one starts. A contact whose
    // cells take more than fit in 16 bits (a pasted page of text) keeps its ends in m_longRows
    // instead, and `ends` holds their index there.
    struct Row
    {
        qint64 id = 0;
        quint32 start = 0;
        std::array<quint16, ColumnCount> ends{};
    };
    using LongEnds = std::array<quint32, ColumnCount>;
    static constexpr quint16 kLong = 0xFFFF; // ends[ColumnCount - 1] of a contact in m_longRows
    static constexpr quint32 kShortLimit = kLong - 1;

    quint32 cellEnd(const Row& row, int column) const;
    // Room for `more` further characters, growing the text's capacity by doubling.
    qsizetype makeRoom(qsizetype more);
    void endCell(qsizetype end);

    QString m_text;
    // A QList, not a std::vector: it grows by realloc(), which moves a large block by remapping
    // its pages instead of copying them.
    QList<Row> m_rows;
    std::vector<LongEnds> m_longRows;
    int m_cells = ColumnCount; // cells of the last row added so far
};

} // namespace qm::contacts
