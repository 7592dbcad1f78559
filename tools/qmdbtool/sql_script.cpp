#include "tools/qmdbtool/sql_script.h"

namespace qm::dbtool {

QStringList SqlScript::statements(const QString& script)
{
    QStringList result;
    QString current;
    bool hasCode = false; // the current statement holds more than blanks and comments
    const qsizetype n = script.size();
    qsizetype i = 0;

    auto finish = [&] {
        if (hasCode)
            result.append(current.trimmed());
        current.clear();
        hasCode = false;
    };
    // Copies a quoted text up to and including its closing character; a doubled closing
    // character inside ('' or "") is part of the text.
    auto copyQuoted = [&](QChar close) {
        current.append(script.at(i++));
        while (i < n) {
            const QChar c = script.at(i++);
            current.append(c);
            if (c == close) {
                if (close != QLatin1Char(']') && i < n && script.at(i) == close) {
                    current.append(script.at(i++));
                    continue;
                }
                return;
            }
        }
    };

    while (i < n) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < n && script.at(i) != QLatin1Char('\n'))
                current.append(script.at(i++));
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            current.append(script.mid(i, stop - i));
            i = stop;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            hasCode = true;
            copyQuoted(c);
        } else if (c == QLatin1Char('[')) {
            hasCode = true;
            copyQuoted(QLatin1Char(']'));
        } else if (c == QLatin1Char(';')) {
            ++i;
            finish();
        } else {
            if (!c.isSpace())
                hasCode = true;
            current.append(c);
            ++i;
        }
    }
    finish();
    return result;
}

} // namespace qm::dbtool
