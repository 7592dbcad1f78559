#pragma once

// The mean-year estimate of a solar term's date, used for years without astronomical data.

#include <QDate>

namespace qm::selvane::detail {

// The calendar date of 1900-01-06 02:05:00 plus 31556925.9747 s per year since 1900 plus the
// term's minute offset (whole seconds). Invalid when n is not 1-24 or QDate cannot hold the date.
QDate MeanSolarTermDate(int year, int n);

} // namespace qm::selvane::detail
