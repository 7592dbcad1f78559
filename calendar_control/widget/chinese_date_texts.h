#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace qm::selvane {

// The texts behind the control's six date methods. Each takes the date asked about and the
// control's selected date: a date whose calendar day lies outside 1901-01-01 … 2100-12-31 is
// replaced by the selected date. std::nullopt when the date finally used has no lunar date
// (the selected date lies outside the lunar tables).
namespace ChineseDateTexts {

// The date a method works on.
QDate chooseDate(const QDateTime& theDate, const QDateTime& value);

std::optional<QString> chineseYear(const QDateTime& theDate, const QDateTime& value); // 甲申年, 庚子年(闰)
std::optional<QString> chineseMonth(const QDateTime& theDate, const QDateTime& value); // 一月 … 十二月
std::optional<QString> chineseDay(const QDateTime& theDate, const QDateTime& value); // 初一 … 三十
std::optional<QString> chineseDate(const QDateTime& theDate, const QDateTime& value); // 农历甲申年一月初一
std::optional<QString> chineseAnimal(const QDateTime& theDate, const QDateTime& value); // 猴
QString constellation(const QDateTime& theDate, const QDateTime& value); // 水瓶座

} // namespace ChineseDateTexts

} // namespace qm::selvane
