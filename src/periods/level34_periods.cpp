/*
 * Lists one sub-period in detail, each level-3 row followed at once by its level-4 rows. Both
 * levels use the same loop: test the elapsed time, write the row, add the length, step the sign. A
 * period is listed if it begins before its parent ends, and its length is not trimmed, so the last
 * one may run past that end.
 */
#include "periods/period_loops.h"
#include "periods/row_format.h"
#include "periods/sign_sequence.h"

namespace kalvero::periods {

namespace {

// Appends the level-4 rows of one level-3 period: those that begin before it ends.
void AppendLevel4Rows(double level3Start, std::int32_t level3Sign, double level3Length,
                      const RowStyle& style, const PeriodRules& rules, TChronocrator& engine,
                      calendar::TDate& date, std::vector<PeriodRow>& rows) {
    constexpr int kLevel4 = 4;
    // Each level-4 sequence starts afresh from its level-3 period's sign and start, so the first
    // level-4 row repeats both.
    SignSequence signs(engine, level3Sign, LoosesBondAt(rules.loosing, kLevel4));
    double start = level3Start;
    double elapsed = 0.0;
    while (BeginsBeforeEnd(elapsed, level3Length)) {
        rows.push_back(
            MakePeriodRow(PeriodLevel::Level4, signs.Current(), start, style, engine, date));
        // The length must be read before the sign steps, as it belongs to the row just written.
        const double length = engine.GetLevel4Period(PeriodVariant(rules.year), signs.Current());
        start += length;
        elapsed += length;
        signs.Step();
    }
}

}  // namespace

std::vector<PeriodRow> Level34PeriodRows(double julianDay, std::int32_t sign, const RowStyle& style,
                                         const PeriodRules& rules, TChronocrator& engine,
                                         calendar::TDate& date) {
    constexpr int kLevel3 = 3;
    const std::int32_t variant = PeriodVariant(rules.year);
    // Room for the longest drill-down, an Aquarius sub-period under 365.25-day years.
    constexpr std::size_t kMostRows = 300;
    std::vector<PeriodRow> rows;
    rows.reserve(kMostRows);
    // This is the full length of the sub-period, even where the general list cut it short;
    // OpenListedPeriod drops the surplus rows when the rules ask for it.
    const double subLength = ListingPeriodLength(engine, kSubLevel, sign, variant);
    SignSequence signs(engine, sign, LoosesBondAt(rules.loosing, kLevel3));
    double start = julianDay;
    double elapsed = 0.0;
    while (BeginsBeforeEnd(elapsed, subLength)) {
        rows.push_back(
            MakePeriodRow(PeriodLevel::Level3, signs.Current(), start, style, engine, date));
        const double length = engine.GetLevel3Period(variant, signs.Current());
        AppendLevel4Rows(start, signs.Current(), length, style, rules, engine, date, rows);
        // The start advances by the level-3 length alone, so an overrunning level-4 period does
        // not delay the next level-3 row.
        start += length;
        elapsed += length;
        signs.Step();
    }
    return rows;
}

}  // namespace kalvero::periods
