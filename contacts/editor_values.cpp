#include "contacts/editor_values.h"

namespace qm::contacts {

const QStringList& sexEntries()
{
    static const QStringList entries{QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("另类")};
    return entries;
}

const QStringList& ethnicEntries()
{
    static const QStringList entries{QStringLiteral("汉族"),
                                     QStringLiteral("蒙古族"),
                                     QStringLiteral("满族"),
                                     QStringLiteral("朝鲜族"),
                                     QStringLiteral("回族"),
                                     QStringLiteral("维吾尔族"),
                                     QStringLiteral("藏族"),
                                     QStringLiteral("苗族"),
                                     QStringLiteral("白族"),
                                     QStringLiteral("傣族"),
                                     QStringLiteral("壮族"),
                                     QStringLiteral("其它民族")};
    return entries;
}

const QStringList& reminderEntries()
{
    static const QStringList entries{QStringLiteral("不提醒"), QStringLiteral("提醒")};
    return entries;
}

const QStringList& maritalEntries()
{
    static const QStringList entries{
        QStringLiteral("未知"), QStringLiteral("未婚"), QStringLiteral("已婚"), QStringLiteral("离异")};
    return entries;
}

const QStringList& fixedEntries(EditorValues::List list)
{
    static const QStringList none;
    switch (list) {
    case EditorValues::Sex:
        return sexEntries();
    case EditorValues::Ethnic:
        return ethnicEntries();
    case EditorValues::Reminder:
        return reminderEntries();
    case EditorValues::Marital:
        return maritalEntries();
    case EditorValues::Group:
        break;
    }
    return none;
}

} // namespace qm::contacts
