#include "diary/journal_lines.h"

#include <QStringDecoder>

#include <algorithm>

namespace qm {

QStringView JournalLines::text(qsizetype i) const
{
    return QStringView(m_text).sliced(m_starts[std::size_t(i)], m_lengths[std::size_t(i)]);
}

qsizetype JournalLines::indexOfId(qint64 id) const
{
    const auto it = std::find(m_ids.cbegin(), m_ids.cend(), id);
    return it == m_ids.cend() ? -1 : qsizetype(it - m_ids.cbegin());
}

void JournalLines::reserve(qsizetype lines, qsizetype characters)
{
    m_ids.reserve(std::size_t(lines));
    m_starts.reserve(std::size_t(lines));
    m_lengths.reserve(std::size_t(lines));
    m_text.reserve(characters);
}

void JournalLines::makeRoom(qsizetype more)
{
    const qsizetype needed = m_text.size() + more;
    if (m_text.capacity() < needed)
        m_text.reserve(std::max(needed, 2 * m_text.capacity()));
}

void JournalLines::append(qint64 id, QStringView text)
{
    m_ids.push_back(id);
    m_starts.push_back(quint32(m_text.size()));
    m_lengths.push_back(quint32(text.size()));
    makeRoom(text.size());
    m_text.append(text);
}

void JournalLines::appendUtf8(qint64 id, QByteArrayView text)
{
    m_ids.push_back(id);
    const qsizetype at = m_text.size();
    m_starts.push_back(quint32(at));
    // UTF-16 never takes more units than UTF-8 takes bytes: decode into that room, keep what it used.
    makeRoom(text.size());
    m_text.resize(at + text.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(m_text.data() + at, text);
    m_text.resize(end - m_text.constData());
    m_lengths.push_back(quint32(m_text.size() - at));
}

void JournalLines::removeAt(qsizetype i)
{
    const auto at = std::ptrdiff_t(i);
    m_ids.erase(m_ids.begin() + at);
    m_starts.erase(m_starts.begin() + at);
    m_lengths.erase(m_lengths.begin() + at);
}

} // namespace qm
