#pragma once

#include "chart/chart.h"
#include "chart/lot_formulas.h"
#include "chart/planets.h"
#include "timelords/timelord_stack.h"

namespace kalvero::timelords {

// What the stack reads of a cast chart and its planets: its sect, the Ascendant's sign and every
// lot's sign. birthJulianDay is the birth on the listing's time base (the local date and time as
// entered).
StackBirth StackBirthOf(const chart::Chart& chart, const chart::ChartBodies& bodies,
                        double birthJulianDay, const chart::LotRules& rules, bool looseBondMajor);

}  // namespace kalvero::timelords
