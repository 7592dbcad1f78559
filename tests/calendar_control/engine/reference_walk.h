#pragma once

// A direct, unoptimised conversion that walks year and month lengths from a fixed base, kept as
// the yardstick the engine's indexed conversion must match day for day.

#include <QDate>
#include <QString>

#include <optional>

namespace qm::test {

// The lunar text "LYYYYMMDD" of `date`, or std::nullopt after the end of the table. Before
// 1900-01-31 it yields the malformed text the walk produces there (year 1899, month 00).
std::optional<QString> ReferenceSolarToLunar(QDate date);

} // namespace qm::test
