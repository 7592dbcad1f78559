/*
 * Splits search text into words and tests whether a text holds them all, in exact case or with
 * ASCII case folded. AsciiCaseWords folds its words once and each text as it comes, so a plain
 * case-sensitive search suffices.
 */
#include "shell/common/text/search_words.h"

namespace qm {

QStringList searchWords(const QString& text)
{
    QString spaced = text;
    spaced.replace(QLatin1Char(','), QLatin1Char(' '));
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool containsAllWords(const QString& text, const QStringList& words)
{
    for (const QString& word : words) {
        if (!text.contains(word, Qt::CaseSensitive))
            return false;
    }
    return true;
}

namespace {

void foldAsciiCase(QString& text)
{
    for (QChar& c : text) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
}

} // namespace

AsciiCaseWords::AsciiCaseWords(const QStringList& words)
{
    for (QString word : words) {
        foldAsciiCase(word);
        // Compared after folding, so "Ab" and "aB" leave one "ab".
        if (!m_words.contains(word))
            m_words.append(word);
    }
}

bool AsciiCaseWords::foundIn(QStringView text)
{
    if (m_words.isEmpty())
        return true;
    // The buffer is reused between calls, so one object must not serve two threads at once.
    m_folded.resize(0);
    m_folded.append(text);
    foldAsciiCase(m_folded);
    for (const QString& word : std::as_const(m_words)) {
        if (!m_folded.contains(word, Qt::CaseSensitive))
            return false;
    }
    return true;
}

} // namespace qm
