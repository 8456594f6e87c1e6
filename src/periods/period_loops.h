#pragma once

#include <cstdint>
#include <vector>

#include "calendar/date.h"
#include "periods/chronocrator.h"
#include "periods/period_row.h"
#include "periods/period_rules.h"

namespace kalvero::periods {

// The engine's levels of a general period and of a sub-period.
inline constexpr std::int32_t kGeneralLevel = 1;
inline constexpr std::int32_t kSubLevel = 2;

// Length in days of a listing's general period or sub-period of the sign, in the engine's
// period variant `variant` (see PeriodVariant).
inline double ListingPeriodLength(TChronocrator& engine, std::int32_t level, std::int32_t sign,
                                  std::int32_t variant) {
    engine.GetPlanetPeriod(level, variant, sign);
    return engine.ReturnDaysInPeriod();
}

// Whether a level-3 or level-4 period that begins `elapsed` days into its parent of `length`
// days begins before the parent ends. Their lengths are multiples of 5 hours (times 1.0145833
// under the 365.25-day year), so a sum that meets the end exactly may fall short of it by a
// rounding error; a shortfall of less than a microsecond of a day counts as meeting it.
inline bool BeginsBeforeEnd(double elapsed, double length) {
    constexpr double kRoundingAllowance = 1e-6;
    return elapsed < length - kRoundingAllowance;
}

// The rows of `count` general periods from the birth, each followed by the sub-periods that
// begin within it. General period c (from 1) has sign number
// startSign + c - 1 (+ 6 for every twelve general periods before it when looseBondMajor).
std::vector<PeriodRow> GeneralPeriodRows(double birthJulianDay, std::int32_t startSign,
                                         std::int32_t count, bool looseBondMajor,
                                         const RowStyle& style, const PeriodRules& rules,
                                         TChronocrator& engine, calendar::TDate& date);

// The level-3 periods of the sub-period that begins at `julianDay` with sign number `sign`,
// each followed by its level-4 periods. The sub-period's full length is used, also where the
// general list cut it off at the end of its general period.
std::vector<PeriodRow> Level34PeriodRows(double julianDay, std::int32_t sign, const RowStyle& style,
                                         const PeriodRules& rules, TChronocrator& engine,
                                         calendar::TDate& date);

}  // namespace kalvero::periods
