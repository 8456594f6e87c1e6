/*
 * Builds the full picture of the time lords at one moment and the changes that follow. StackAt
 * checks the choices, settles the moment and its year of life, and computes releasing, profection
 * and firdaria from them. Those results then seed the change sources, which NextChanges walks
 * forward. The present state must therefore be complete before any source is made.
 */
#include "timelords/timelord_stack.h"

#include <algorithm>
#include <memory>
#include <string>

#include "periods/period_listing.h"
#include "timelords/change_sources.h"

namespace kalvero::timelords {

namespace {

std::int32_t SignOf(const StackBirth& birth, chart::Lot lot) {
    return birth.lotSigns[static_cast<std::size_t>(lot)];
}

void CheckChoices(const StackChoices& choices) {
    CheckLotChoice(choices.lots);
    if (choices.nextChanges < 0) {
        throw EStackChoice("The number of next changes cannot be negative");
    }
}

// Both the search for active periods and the change sources take their frame from here, so they
// release from the same sign under the same rules.
periods::ListingFrame FrameOf(const StackBirth& birth, chart::Lot lot) {
    return {birth.birthJulianDay, SignOf(birth, lot), periods::kMaxGeneralPeriods,
            birth.looseBondMajor, birth.rules};
}

LotReleasing ReleasingAt(const StackBirth& birth, chart::Lot lot, double moment) {
    LotReleasing releasing{
        lot, SignOf(birth, lot), periods::FindActivePeriods(FrameOf(birth, lot), moment), {}};
    const std::int32_t fortuneSign = SignOf(birth, chart::Lot::Fortune);
    const periods::ListingFrame frame = FrameOf(birth, lot);
    for (std::size_t i = 0; i < releasing.peaks.size(); ++i) {
        // Peaks are matched to levels by index, and Fortune's sign is passed for every lot because
        // the rules may count from it instead of from the released lot.
        releasing.peaks[i] = PeakInFrame(releasing.periods.levels[i].sign, fortuneSign, frame);
    }
    return releasing;
}

}  // namespace

void CheckLotChoice(const std::vector<chart::Lot>& lots) {
    if (lots.empty()) {
        throw EStackChoice("Choose at least one lot to release");
    }
    for (auto lot = lots.begin(); lot != lots.end(); ++lot) {
        // The search covers only the lots before this one and returns `lot` itself when none is
        // equal. In Fortune, Spirit, Fortune the third entry finds the first and is refused.
        if (std::find(lots.begin(), lot, *lot) != lot) {
            throw EStackChoice("The Lot of " + std::string(chart::LotTitle(*lot)) +
                               " is chosen twice");
        }
    }
}

TimeLordStack StackAt(const StackBirth& birth, const LifeYears& years, const StackChoices& choices,
                      double momentGiven) {
    CheckChoices(choices);
    // Everything below uses this adjusted moment, never momentGiven, so that all the time lords
    // and stack.moment agree.
    const double moment = periods::NotBeforeTheBirthsMinute(birth.birthJulianDay, momentGiven);
    // Relies on birthJulianDay being the start of year 0 in `years`; the same year then serves
    // both profection and firdaria, which refuse a moment outside it.
    const YearSpan year = YearAt(years, birth.birthJulianDay, moment);
    TimeLordStack stack;
    stack.moment = moment;
    stack.age = year.age;
    for (const chart::Lot lot : choices.lots) {
        stack.releasing.push_back(ReleasingAt(birth, lot, moment));
    }
    // Kept in a variable because the change source below must start from the same sign as the
    // profection.
    const std::int32_t profectionSign =
        choices.profectFrom ? SignOf(birth, *choices.profectFrom) : birth.ascendantSign;
    stack.profection = ProfectionAt(profectionSign, year, moment);
    stack.firdaria = FirdariaAt(birth.sect, choices.firdaria, years, year, moment);

    // Owns the sources for the length of this call. The profection and firdaria sources hold a
    // reference to `years`, so they must not outlive it.
    std::vector<std::unique_ptr<ChangeSource>> sources;
    // The order of insertion shows in the result: changes at one moment are listed lots first, as
    // chosen, then profection, then firdaria.
    for (const LotReleasing& releasing : stack.releasing) {
        sources.push_back(std::make_unique<ReleasingChanges>(
            releasing.lot, FrameOf(birth, releasing.lot), SignOf(birth, chart::Lot::Fortune),
            releasing.periods));
    }
    sources.push_back(
        std::make_unique<ProfectionChanges>(years, profectionSign, year, stack.profection));
    sources.push_back(std::make_unique<FirdariaChanges>(years, birth.sect, choices.firdaria, year,
                                                        stack.firdaria));
    // NextChanges takes plain pointers and the objects stay owned by `sources`, which must remain
    // alive and unchanged until it returns.
    std::vector<ChangeSource*> walked;
    for (const auto& source : sources) {
        walked.push_back(source.get());
    }
    // Without a limit in time, only the count ends the list, or the sources running out of
    // changes.
    stack.next = NextChanges(walked, choices.nextChanges,
                             choices.changesUntil.value_or(ChangeSource::kNever));
    return stack;
}

}  // namespace kalvero::timelords
