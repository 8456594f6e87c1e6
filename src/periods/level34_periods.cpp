#include "periods/period_loops.h"
#include "periods/row_format.h"
#include "periods/sign_sequence.h"

namespace kalvero::periods {

namespace {

// Appends the level-4 rows of one level-3 period: those that begin before it ends.
void AppendLevel4Rows(double level3Start, std::int32_t level3Sign, double level3Length,
                      const RowStyle& style, TChronocrator& engine, calendar::TDate& date,
                      std::vector<PeriodRow>& rows) {
    SignSequence signs(engine, level3Sign);
    double start = level3Start;
    double elapsed = 0.0;
    while (elapsed < level3Length) {
        rows.push_back(
            MakePeriodRow(PeriodLevel::Level4, signs.Current(), start, style, engine, date));
        const double length = engine.GetLevel4Period(kListingVariant, signs.Current());
        start += length;
        elapsed += length;
        signs.Step();
    }
}

}  // namespace

std::vector<PeriodRow> Level34PeriodRows(double julianDay, std::int32_t sign, const RowStyle& style,
                                         TChronocrator& engine, calendar::TDate& date) {
    std::vector<PeriodRow> rows;
    const double subLength = ListingPeriodLength(engine, kSubLevel, sign);
    SignSequence signs(engine, sign);
    double start = julianDay;
    double elapsed = 0.0;
    while (elapsed < subLength) {
        rows.push_back(
            MakePeriodRow(PeriodLevel::Level3, signs.Current(), start, style, engine, date));
        const double length = engine.GetLevel3Period(kListingVariant, signs.Current());
        AppendLevel4Rows(start, signs.Current(), length, style, engine, date, rows);
        start += length;
        elapsed += length;
        signs.Step();
    }
    return rows;
}

}  // namespace kalvero::periods
