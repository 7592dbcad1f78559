#include "shell/common/text/typed_text.h"

namespace qm {

bool isBoxDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString keptTypedText(const QString& text, int maxLength, bool digitsOnly)
{
    QString out;
    int count = 0;
    for (qsizetype i = 0; i < text.size() && count < maxLength; ++i) {
        const QChar c = text.at(i);
        if (digitsOnly) {
            if (isBoxDigit(c)) {
                out += c;
                ++count;
            }
            continue;
        }
        // A character outside the basic plane is two UTF-16 units: keep them together.
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            out += c;
            out += text.at(++i);
        } else {
            out += c;
        }
        ++count;
    }
    return out;
}

} // namespace qm
