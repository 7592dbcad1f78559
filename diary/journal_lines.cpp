#include "diary/journal_lines.h"

#include "shell/common/text/utf8_text.h"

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

void JournalLines::append(qint64 id, QStringView text)
{
    m_ids.push_back(id);
    m_starts.push_back(quint32(m_text.size()));
    m_lengths.push_back(quint32(text.size()));
    m_text.append(text);
}

void JournalLines::appendUtf8(qint64 id, QByteArrayView text)
{
    m_ids.push_back(id);
    const qsizetype at = m_text.size();
    m_starts.push_back(quint32(at));
    appendDecoded(m_text, text);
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
