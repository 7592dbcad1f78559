#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace qm {

// One line of the record list and the id of its row.
struct JournalLine
{
    qint64 id = 0;
    QString text;
};

// The lines of a list or a search, in their order: the ids and one text buffer for all the lines'
// texts instead of a string each, so a list of 100,000 rows costs a few megabytes and a few
// allocations. A line handed out (at(), iteration) is a copy.
class JournalLines
{
public:
    qsizetype size() const { return qsizetype(m_ids.size()); }
    bool isEmpty() const { return m_ids.empty(); }
    qint64 id(qsizetype i) const { return m_ids[std::size_t(i)]; }
    QStringView text(qsizetype i) const;
    JournalLine at(qsizetype i) const { return {id(i), text(i).toString()}; }
    JournalLine first() const { return at(0); }
    JournalLine last() const { return at(size() - 1); }
    // The position of the line of `id`, or -1.
    qsizetype indexOfId(qint64 id) const;

    void reserve(qsizetype lines, qsizetype characters);
    void append(qint64 id, QStringView text);
    // The same for a text in UTF-8, as the database hands it over.
    void appendUtf8(qint64 id, QByteArrayView text);
    // Removes line `i`; its text stays in the buffer until the lines are made anew.
    void removeAt(qsizetype i);

    class Iterator
    {
    public:
        using value_type = JournalLine;
        using difference_type = qsizetype;
        Iterator(const JournalLines& lines, qsizetype i)
            : m_lines(&lines)
            , m_i(i)
        {
        }
        JournalLine operator*() const { return m_lines->at(m_i); }
        Iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_i == other.m_i; }

    private:
        const JournalLines* m_lines;
        qsizetype m_i;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    QString m_text;
    std::vector<qint64> m_ids;
    std::vector<quint32> m_starts;
    std::vector<quint32> m_lengths;
};

} // namespace qm
