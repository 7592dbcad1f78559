#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace qm::contacts {

// What the contact editor shows: its eight text boxes, the positions chosen in its five lists
// (-1: nothing chosen) and the photo box's rich text.
struct EditorValues
{
    enum Box { Name, Phone, Messenger, City, Employer, Mail, Birth, Notes };
    enum List { Group, Sex, Ethnic, Reminder, Marital };

    std::array<QString, 8> texts;
    std::array<int, 5> chosen{-1, -1, -1, -1, -1};
    QString photo;

    bool operator==(const EditorValues&) const = default;
};

// The fixed entries of editor lists 1-4 (list 0 holds the address-book groups), in order.
const QStringList& sexEntries(); // "男", "女", "另类"
const QStringList& ethnicEntries(); // "汉族" … "其它民族"
const QStringList& reminderEntries(); // "不提醒", "提醒"
const QStringList& maritalEntries(); // "未知", "未婚", "已婚", "离异"
// The entries of list 1-4.
const QStringList& fixedEntries(EditorValues::List list);

} // namespace qm::contacts
