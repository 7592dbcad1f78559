#pragma once

// The astronomical solar-term days of 1901-2100 (generated data, see solar_term_days.cpp).

#include <array>
#include <cstdint>

namespace qm::selvane::detail {

inline constexpr int kFirstTabulatedTermYear = 1901;
inline constexpr int kLastTabulatedTermYear = 2100;
inline constexpr int kSolarTermDayCount = (kLastTabulatedTermYear - kFirstTabulatedTermYear + 1) * 24;

// Day of the month of term n (1-24) of year y at index (y - 1901) * 24 + n - 1.
extern const std::array<std::uint8_t, kSolarTermDayCount> kSolarTermDays;

} // namespace qm::selvane::detail
