/*
 * Turns a cast birth and a set of period rules into the arguments of StackAt. StackOfCastBirth is
 * the whole path: it first reduces the chart to a StackBirth, then picks the years of life and the
 * firdaria's order, and asks for the stack at the moment. The local date and time come from the
 * chart input throughout.
 */
#include "timelords/cast_birth_stack.h"

#include "calendar/date.h"
#include "chart/civil_time_of_day.h"
#include "timelords/solar_return_years.h"
#include "timelords/stack_birth.h"

namespace kalvero::timelords {

// Every rule other than NodesAfterMarsByNight gives NodesLast.
FirdariaOrder FirdariaOrderUnder(const periods::PeriodRules& rules) {
    return rules.firdaria == periods::FirdariaRule::NodesAfterMarsByNight
               ? FirdariaOrder::NodesAfterMarsByNight
               : FirdariaOrder::NodesLast;
}

// Callers pass both descriptions of the birth, but each kind of year reads only its own: solar
// returns the two Julian days, birthdays the date and the fraction of the day.
std::unique_ptr<LifeYears> LifeYearsUnder(const periods::PeriodRules& rules,
                                          const chart::Ephemeris& ephemeris,
                                          const periods::BirthDate& birth, double timeOfDay,
                                          double birthUniversal, double birthLocal) {
    if (rules.lifeYears == periods::LifeYearRule::SolarReturn) {
        return std::make_unique<SolarReturnYears>(ephemeris, birthUniversal, birthLocal);
    }
    return std::make_unique<BirthdayYears>(birth, timeOfDay);
}

StackBirth StackBirthOfCast(const CastBirth& birth, const periods::PeriodRules& rules) {
    const chart::CivilDateTime& local = birth.input.local;
    calendar::TDate calendarDate;
    const double birthLocal = periods::BirthJulianDay(
        calendarDate, {local.year, local.month, local.day}, chart::DayFractionOf(local));
    // Either side can switch the reversal off; neither can switch it on alone.
    const bool reverseAtNight =
        birth.input.reverseAtNight && rules.nightLots == periods::NightLotsRule::Reversed;
    return StackBirthOf(birth.chart, birth.bodies, birthLocal, rules, reverseAtNight,
                        birth.looseBondMajor);
}

TimeLordStack StackOfCastBirth(const CastBirth& birth, const periods::PeriodRules& rules,
                               const chart::Ephemeris& ephemeris, StackChoices choices,
                               double moment) {
    const chart::CivilDateTime& local = birth.input.local;
    const StackBirth stackBirth = StackBirthOfCast(birth, rules);
    // The universal birth time comes from the chart and the local one from the stack birth, so the
    // years start from the same local Julian day as the stack.
    const std::unique_ptr<LifeYears> years = LifeYearsUnder(
        rules, ephemeris, {local.year, local.month, local.day}, chart::DayFractionOf(local),
        birth.chart.time.julianDay, stackBirth.birthJulianDay);
    choices.firdaria = FirdariaOrderUnder(rules);
    return StackAt(stackBirth, *years, choices, moment);
}

}  // namespace kalvero::timelords
