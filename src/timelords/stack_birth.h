#pragma once

#include "chart/chart.h"
#include "chart/lot_formulas.h"
#include "chart/planets.h"
#include "chart/starting_sign.h"
#include "periods/period_rules.h"
#include "timelords/timelord_stack.h"

namespace kalvero::timelords {

// The lots' formulas under the rules: Eros and Necessity after the chosen author, and each
// distance reversed by night when `reverseAtNight` (the rules' night setting, read already).
chart::LotRules LotRulesUnder(const periods::PeriodRules& rules, bool reverseAtNight);

// Where the rules release Spirit from when it falls in Fortune's sign.
chart::SharedSignSpirit SharedSignSpiritOf(const periods::PeriodRules& rules);

// What the stack reads of a cast chart and its planets: its sect, the Ascendant's sign and
// every lot's sign under the rules (Spirit moved on from Fortune's sign when the rules say so),
// with the rules of the releasing. birthJulianDay is the birth on the listing's time base (the
// local date and time as entered).
StackBirth StackBirthOf(const chart::Chart& chart, const chart::ChartBodies& bodies,
                        double birthJulianDay, const periods::PeriodRules& rules,
                        bool reverseAtNight, bool looseBondMajor);

}  // namespace kalvero::timelords
