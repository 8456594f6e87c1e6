#pragma once

#include <string>

#include "calendar/date.h"
#include "periods/chronocrator.h"
#include "periods/period_row.h"
#include "periods/period_rules.h"

namespace kalvero::periods {

// What a drill-down shows, in words: the opened sub-period's sign (long name) and the days it
// runs from and to, in the date order of the style: "Libra sub-period, 1/11/2016 to 9/7/2016".
// The end is the start plus the sub-period's full length, as the drill-down lists it (also for
// a sub-period the general list cuts off at the end of its general period).
std::string OpenedPeriodTitle(const RowTableEntry& entry, DateStyle style, TChronocrator& engine,
                              calendar::TDate& date, const PeriodRules& rules = {});

}  // namespace kalvero::periods
