#pragma once

#include <cstdint>
#include <vector>

#include "calendar/date.h"
#include "periods/chronocrator.h"
#include "periods/period_row.h"

namespace kalvero::periods {

// Every listing uses the 360-day year with Capricorn 27 years.
inline constexpr std::int32_t kListingVariant = 2;

// The engine's levels of a general period and of a sub-period.
inline constexpr std::int32_t kGeneralLevel = 1;
inline constexpr std::int32_t kSubLevel = 2;

// Length in days of a listing's general period or sub-period of the sign.
inline double ListingPeriodLength(TChronocrator& engine, std::int32_t level, std::int32_t sign) {
    engine.GetPlanetPeriod(level, kListingVariant, sign);
    return engine.ReturnDaysInPeriod();
}

// The rows of `count` general periods from the birth, each followed by the sub-periods that
// begin within it. General period c (from 1) has sign number
// startSign + c - 1 (+ 6 for every twelve general periods before it when looseBondMajor).
std::vector<PeriodRow> GeneralPeriodRows(double birthJulianDay, std::int32_t startSign,
                                         std::int32_t count, bool looseBondMajor,
                                         const RowStyle& style, TChronocrator& engine,
                                         calendar::TDate& date);

// The level-3 periods of the sub-period that begins at `julianDay` with sign number `sign`,
// each followed by its level-4 periods. The sub-period's full length is used, also where the
// general list cut it off at the end of its general period.
std::vector<PeriodRow> Level34PeriodRows(double julianDay, std::int32_t sign, const RowStyle& style,
                                         TChronocrator& engine, calendar::TDate& date);

}  // namespace kalvero::periods
