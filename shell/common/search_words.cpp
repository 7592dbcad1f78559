#include "shell/common/search_words.h"

namespace qm {

QStringList searchWords(const QString& text)
{
    QString spaced = text;
    spaced.replace(QLatin1Char(','), QLatin1Char(' '));
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace qm
