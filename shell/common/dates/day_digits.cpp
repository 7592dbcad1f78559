#include "shell/common/dates/day_digits.h"

namespace qm {

namespace {

struct DayCut
{
    QString year;
    QString month;
    QString day;
};

DayCut cut(const QString& digits)
{
    return {digits.left(4), digits.mid(4, 2), digits.right(2)};
}

bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QString dayLineOf(QStringView digits)
{
    // One allocation: the diary's list makes a line for each of its entries.
    QString line;
    line.reserve(digits.size() + 5);
    line.append(digits.left(4));
    line.append(u'年');
    line.append(digits.mid(4, 2));
    line.append(u'月');
    line.append(digits.right(2));
    line.append(u'日');
    return line;
}

QString dayHyphensOf(const QString& digits)
{
    const DayCut c = cut(digits);
    return c.year + QLatin1Char('-') + c.month + QLatin1Char('-') + c.day;
}

QDate dateOfDigits(const QString& digits)
{
    const DayCut c = cut(digits);
    if (!allDigits(c.year) || !allDigits(c.month) || !allDigits(c.day))
        return {};
    return QDate(c.year.toInt(), c.month.toInt(), c.day.toInt());
}

QString digitsOfDay(QDate date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace qm
