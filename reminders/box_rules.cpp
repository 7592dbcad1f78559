/*
 * Checks and corrects the text of one input box without keeping any state. A caller limits what
 * can be typed with filtered, then passes the finished text to check, which returns the possibly
 * changed text together with an error message or an empty one.
 */
#include "reminders/box_rules.h"

#include "shell/common/text/gb_text.h"
#include "shell/common/text/typed_text.h"

#include <QDate>

namespace qm {

namespace {

QString padded(const QString& text)
{
    return text.size() < 2 ? QStringLiteral("0") + text : text;
}

qint64 valueOf(const QString& text)
{
    return textAsNumber(text);
}

// The zero case is settled first, then the day is read again and cut to the month's length: "31"
// beside month 4 becomes "30", and "30" beside month 2 becomes "29" in 2024 but "28" in 2023.
QString checkDay(QString text, const QString& monthText, int currentYear, QString& error)
{
    const qint64 v = valueOf(text);
    if (v > 31)
        error = QStringLiteral("请输入正确的日期！");
    else if (v == 0)
        text = QStringLiteral("01");
    const qint64 m = valueOf(monthText);
    const qint64 d = valueOf(text);
    if ((m == 4 || m == 6 || m == 9 || m == 11) && d > 30)
        text = QStringLiteral("30");
    else if (m == 2 && d > 28)
        text = QDate::isLeapYear(currentYear) ? QStringLiteral("29") : QStringLiteral("28");
    return text;
}

} // namespace

int BoxRules::maxLength(Kind kind)
{
    switch (kind) {
    case Kind::MinuteCount:
        return 3;
    case Kind::Year:
        return 4;
    case Kind::Memo:
    case Kind::Text:
        return 24;
    default:
        return 2;
    }
}

bool BoxRules::digitsOnly(Kind kind)
{
    return kind != Kind::Memo && kind != Kind::Text;
}

QString BoxRules::filtered(Kind kind, const QString& text)
{
    return keptTypedText(text, maxLength(kind), digitsOnly(kind));
}

BoxRules::Outcome BoxRules::check(Kind kind, const QString& text, const QString& monthText, int currentYear)
{
    Outcome o{text, {}};
    const qint64 v = valueOf(text);
    switch (kind) {
    // Only zero is replaced here; the upper bound of 999 comes from the three-digit limit in
    // maxLength.
    case Kind::MinuteCount:
        if (v == 0)
            o.text = QStringLiteral("1");
        break;
    case Kind::Hour:
        if (v > 24)
            o.error = QStringLiteral("请输入正确的时间！");
        else if (v == 24)
            o.text = QStringLiteral("0");
        o.text = padded(o.text);
        break;
    case Kind::Minute:
        if (v >= 60)
            o.error = QStringLiteral("请输入正确的时间！");
        o.text = padded(o.text);
        break;
    case Kind::Month:
        if (v > 12)
            o.error = QStringLiteral("请输入正确的月份！");
        else if (v == 0)
            o.text = QStringLiteral("01");
        o.text = padded(o.text);
        break;
    case Kind::Day:
        o.text = padded(checkDay(o.text, monthText, currentYear, o.error));
        break;
    case Kind::Year:
        if (v < 1900)
            o.error = QStringLiteral("请输入正确的年份！");
        break;
    case Kind::Memo:
        // Only a text of no characters fails; a single space passes.
        if (text.isEmpty())
            o.error = QStringLiteral("请输入纪念内容！");
        break;
    case Kind::Text:
        break;
    }
    return o;
}

} // namespace qm
