#include "shell/common/date_cuts.h"

namespace qm {

namespace {

QString cut(QStringView text, QStringView afterYear, QStringView afterMonth, QStringView afterDay)
{
    QString shown;
    shown.reserve(text.size() + 3);
    shown += text.left(4);
    shown += afterYear;
    shown += text.mid(4, 2);
    shown += afterMonth;
    shown += text.right(2);
    shown += afterDay;
    return shown;
}

} // namespace

QString dateCutChinese(QStringView yyyymmdd)
{
    return cut(yyyymmdd, u"年", u"月", u"日");
}

QString dateCutHyphens(QStringView yyyymmdd)
{
    return cut(yyyymmdd, u"-", u"-", u"");
}

} // namespace qm
