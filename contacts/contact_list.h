#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>
#include <QUtf8StringView>

#include <array>
#include <cstddef>
#include <vector>

namespace qm::contacts {

// Listed contacts: each one's id and the five cells of its table row (name, sex, telephone,
// QQ/MSN, place), in one text buffer instead of a string per cell, so a list of 100,000 contacts
// costs a few megabytes: per contact its id, where its cells start and where each ends. The text
// is UTF-8, as the database holds it: read without decoding, and the digits of telephones and QQ
// numbers take a byte each. A cell is decoded where it is shown.
class ContactList
{
public:
    static constexpr int ColumnCount = 5;

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    qint64 id(qsizetype row) const;
    QUtf8StringView cell(qsizetype row, int column) const;
    QUtf8StringView name(qsizetype row) const { return cell(row, 0); }

    void append(qint64 id, const std::array<QStringView, ColumnCount>& cells);
    // A contact added cell by cell, as the database hands them over: its id, then its
    // ColumnCount cells in order, as text or as UTF-8.
    void beginRow(qint64 id);
    void addCell(QStringView cell);
    void addCellUtf8(QByteArrayView cell);
    // This list put in the order of `order`, which holds each of its positions once.
    void reorder(const std::vector<qsizetype>& order);
    void clear();

private:
    // A contact as most are: an id that fits in 32 bits and cells of at most 255 bytes in all,
    // with `ends` where each cell ends, counted from where the first one starts: 16 bytes. Any
    // other contact (a pasted page of text, a huge id) is a long one: `id` holds the index of
    // its id and ends in m_longRows.
    struct Row
    {
        quint32 id = 0;
        quint32 start = 0;
        std::array<quint8, ColumnCount> ends{};
        bool isLong = false;
    };
    struct LongRow
    {
        qint64 id = 0;
        std::array<quint32, ColumnCount> ends{};
    };

    quint32 cellEnd(const Row& row, int column) const;
    void endCell(qsizetype end);
    // Makes the last row a long one.
    LongRow& makeLong();

    QByteArray m_text;
    // A QList, not a std::vector: it grows by realloc(), which moves a large block by remapping
    // its pages instead of copying them.
    QList<Row> m_rows;
    std::vector<LongRow> m_longRows;
    int m_cells = ColumnCount; // cells of the last row added so far
};

} // namespace qm::contacts
