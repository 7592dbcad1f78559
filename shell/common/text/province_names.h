#pragma once

#include <QStringList>

namespace qm {

// The 34 provincial divisions in the order the area-code table and the lookups panel list them.
// Header only: the database build tool uses it without linking the program's libraries.
inline const QStringList& provinceNames()
{
    static const QStringList names{
        QStringLiteral("北京市"),           QStringLiteral("上海市"), QStringLiteral("天津市"),
        QStringLiteral("重庆市"),           QStringLiteral("江西省"), QStringLiteral("安徽省"),
        QStringLiteral("福建省"),           QStringLiteral("甘肃省"), QStringLiteral("广东省"),
        QStringLiteral("广西壮族自治区"),   QStringLiteral("贵州省"), QStringLiteral("海南省"),
        QStringLiteral("河北省"),           QStringLiteral("河南省"), QStringLiteral("黑龙江省"),
        QStringLiteral("湖北省"),           QStringLiteral("湖南省"), QStringLiteral("吉林省"),
        QStringLiteral("江苏省"),           QStringLiteral("辽宁省"), QStringLiteral("内蒙古自治区"),
        QStringLiteral("宁夏回族自治区"),   QStringLiteral("青海省"), QStringLiteral("山东省"),
        QStringLiteral("山西省"),           QStringLiteral("陕西省"), QStringLiteral("四川省"),
        QStringLiteral("云南省"),           QStringLiteral("浙江省"), QStringLiteral("西藏自治区"),
        QStringLiteral("新疆维吾尔自治区"), QStringLiteral("台湾省"), QStringLiteral("香港特别行政区"),
        QStringLiteral("澳门特别行政区"),
    };
    return names;
}

} // namespace qm
