#pragma once

#include <QString>
#include <QStringView>

namespace qm {

// Shown forms of a stored "yyyymmdd" date, cut by position whatever the text holds: characters
// 1-4, 5-6 and the last two (a text too short for a piece gives what it has there).

// "yyyy年mm月dd日": "19850307" shows as "1985年03月07日".
QString dateCutChinese(QStringView yyyymmdd);
// "yyyy-mm-dd": "20101101" shows as "2010-11-01".
QString dateCutHyphens(QStringView yyyymmdd);

} // namespace qm
