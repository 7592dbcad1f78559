#pragma once

#include <QDate>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <functional>

namespace qm {

class GroupRef;

// What the viewer shows of one row: the header `labels[0]`, the second line `labels[1..3]` and
// the body as RTF. Made whole for each row, so nothing of the row shown before stays.
struct ViewerTexts
{
    std::array<QString, 4> labels;
    QString rtf;
};

// An article: title, author, category (its name among `groups`, the diary-and-article groups)
// and the date of its last save, each with its fallback.
ViewerTexts articleViewerTexts(const QSqlRecord& row, const GroupRef& groups);

// A diary entry: its date, its lunar date (asked of `lunarDate`), weather and date, and its text
// restored (empty when it cannot be).
ViewerTexts diaryViewerTexts(const QSqlRecord& row, const std::function<QString(QDate)>& lunarDate);

} // namespace qm
