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

    qsizetype size() const { return m_rows.size() - (m_adding == Adding::Open ? 1 : 0); }
    bool isEmpty() const { return size() == 0; }
    qint64 id(qsizetype row) const;
    QUtf8StringView cell(qsizetype row, int column) const;
    QUtf8StringView name(qsizetype row) const { return cell(row, 0); }

    void append(qint64 id, const std::array<QStringView, ColumnCount>& cells);
    // A contact added cell by cell, as the database hands them over: its id, then its
    // ColumnCount cells in order, as text or as UTF-8. A contact counts (size(), reorder()) once
    // it has all its cells. One with fewer (another begun first) or more is refused and logged
    // under qm.storage: it is taken out of the list, and addCell returns false for a cell it
    // refuses (one too many, or one of no contact begun).
    void beginRow(qint64 id);
    bool addCell(QStringView cell);
    bool addCellUtf8(QByteArrayView cell);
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

    // Where the contact being added stands.
    enum class Adding {
        None, // no contact begun, or the last one ended by refusing a cell
        Open, // begun, with fewer than ColumnCount cells
        Full, // begun, with all its cells
        Refused, // refused for a cell too many: its further cells are refused too
    };

    quint32 cellEnd(const Row& row, int column) const;
    // Whether the contact being added takes one more cell; refuses it when not.
    bool takesCell();
    void endCell(qsizetype end);
    // Takes an open contact out of the list, with a word to the log.
    void dropOpenRow();
    void dropLastRow();
    // Makes the last row a long one.
    LongRow& makeLong();

    QByteArray m_text;
    // A QList, not a std::vector: it grows by realloc(), which moves a large block by remapping
    // its pages instead of copying them.
    QList<Row> m_rows;
    std::vector<LongRow> m_longRows;
    int m_cells = 0; // cells of the last row added so far
    Adding m_adding = Adding::None;
};

} // namespace qm::contacts
