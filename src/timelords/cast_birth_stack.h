#pragma once

#include <memory>

#include "chart/chart.h"
#include "chart/ephemeris.h"
#include "chart/planets.h"
#include "periods/birth_moment.h"
#include "periods/period_rules.h"
#include "timelords/life_years.h"
#include "timelords/timelord_stack.h"

namespace kalvero::timelords {

// The firdaria's order under the rules.
FirdariaOrder FirdariaOrderUnder(const periods::PeriodRules& rules);

// The years of life under the rules: from the anniversaries of the birth date, or from the
// solar returns (`ephemeris` must then outlive the result). birthUniversal and birthLocal are
// the birth as a universal-time and as a local Julian day; timeOfDay is the birth's fraction
// of the day.
std::unique_ptr<LifeYears> LifeYearsUnder(const periods::PeriodRules& rules,
                                          const chart::Ephemeris& ephemeris,
                                          const periods::BirthDate& birth, double timeOfDay,
                                          double birthUniversal, double birthLocal);

// A birth as the window casts its chart: what the chart was cast for (its local date and time
// are the birth on the listing's time base), the chart and its planets.
struct CastBirth {
    const chart::ChartInput& input;
    const chart::Chart& chart;
    const chart::ChartBodies& bodies;
    bool looseBondMajor = false;
};

// What the stack reads of a cast birth under the rules: its lots' signs (reversed by night
// when both the chart input and the rules say so), the Ascendant's sign, its sect and the
// birth on the listing's time base.
StackBirth StackBirthOfCast(const CastBirth& birth, const periods::PeriodRules& rules);

// The time lords of a cast birth at a moment (a local Julian day) under the rules: the lots
// reversed by night when both the chart input and the rules say so, the years of life and the
// firdaria's order as the rules choose (choices.firdaria is replaced). The ephemeris is used
// for the solar returns. Throws as StackAt.
TimeLordStack StackOfCastBirth(const CastBirth& birth, const periods::PeriodRules& rules,
                               const chart::Ephemeris& ephemeris, StackChoices choices,
                               double moment);

}  // namespace kalvero::timelords
