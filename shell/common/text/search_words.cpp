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

} // namespace qm
