/*
 * Words the heading of a drill-down from a row table entry, taking the end as the start plus the
 * length the engine gives for the entry's sign.
 */
#include "periods/opened_period.h"

#include "periods/row_format.h"

namespace kalvero::periods {

namespace {

constexpr std::int32_t kSubPeriodLevel = 2;

std::string DateOf(double julianDay, DateStyle style, calendar::TDate& date) {
    // Rounded as in MakePeriodRow, so a start that a rounding error puts just before midnight
    // shows the same day here as in its row.
    date.JulianToDate(RoundToMillisecond(julianDay));
    return FormatDateStyle(date, style);
}

}  // namespace

std::string OpenedPeriodTitle(const RowTableEntry& entry, DateStyle style, TChronocrator& engine,
                              calendar::TDate& date, const PeriodRules& rules) {
    engine.GetPlanetPeriod(kSubPeriodLevel, PeriodVariant(rules.year), entry.sign);
    const double length = engine.ReturnDaysInPeriod();
    // Both DateOf calls overwrite the shared `date`, but each returns its own string, so their
    // order does not matter.
    return engine.ReturnSignText(entry.sign) + " sub-period, " +
           DateOf(entry.julianDay, style, date) + " to " +
           DateOf(entry.julianDay + length, style, date);
}

}  // namespace kalvero::periods
