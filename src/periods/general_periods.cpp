/*
 * Builds the general list in time order, each general row followed by the rows of its later
 * sub-periods. The outer loop carries the start and the unreduced sign from one general period to
 * the next, and hands both to the inner one, which runs its own sign sequence from there. The
 * engine is shared by all steps, so its stored results must be read before another call replaces
 * them.
 */
#include "periods/period_loops.h"
#include "periods/row_format.h"
#include "periods/sign_sequence.h"

namespace kalvero::periods {

namespace {

constexpr std::int32_t kGeneralPeriodsBeforeLoosing = 12;

// Appends the rows of the sub-periods of one general period that begin after its start and
// before its end. The first sub-period has no row: the general row stands for it.
void AppendSubPeriodRows(double generalStart, std::int32_t generalSign, double generalLength,
                         const RowStyle& style, const PeriodRules& rules, TChronocrator& engine,
                         calendar::TDate& date, std::vector<PeriodRow>& rows) {
    const std::int32_t variant = PeriodVariant(rules.year);
    SignSequence signs(engine, generalSign, LoosesBondAt(rules.loosing, kSubLevel));
    double start = generalStart;
    // Elapsed time is counted from zero beside the Julian day, so the comparison with the length
    // does not suffer the coarser rounding of a large day number.
    double elapsed = 0.0;
    while (elapsed < generalLength) {
        const double length = ListingPeriodLength(engine, kSubLevel, signs.Current(), variant);
        start += length;
        elapsed += length;
        // Start and sign both move on before a row is made, which is why the first sub-period gets
        // none. The length above had to be taken from the old sign.
        signs.Step();
        if (elapsed > generalLength) {
            break;
        }
        rows.push_back(
            MakePeriodRow(PeriodLevel::Sub, signs.Current(), start, style, engine, date));
    }
}

}  // namespace

std::vector<PeriodRow> GeneralPeriodRows(double birthJulianDay, std::int32_t startSign,
                                         std::int32_t count, bool looseBondMajor,
                                         const RowStyle& style, const PeriodRules& rules,
                                         TChronocrator& engine, calendar::TDate& date) {
    const std::int32_t variant = PeriodVariant(rules.year);
    std::vector<PeriodRow> rows;
    std::int32_t sign = startSign;
    double start = birthJulianDay;
    for (std::int32_t period = 1; period <= count; ++period) {
        rows.push_back(MakePeriodRow(PeriodLevel::General, sign, start, style, engine, date));
        const double length = ListingPeriodLength(engine, kGeneralLevel, sign, variant);
        AppendSubPeriodRows(start, sign, length, style, rules, engine, date, rows);
        // The next general period starts from this full length, wherever the last sub-period would
        // have ended.
        start += length;
        ++sign;
        // The sign has already stepped here. From start sign 0 it is 12 after the twelfth period
        // and becomes 18, which is 7 above the twelfth period's 11, the difference LoosingMarks
        // looks for.
        if (looseBondMajor && period % kGeneralPeriodsBeforeLoosing == 0) {
            engine.LooseBond(sign);
            sign = engine.ReturnCurrentSign();
        }
    }
    return rows;
}

}  // namespace kalvero::periods
