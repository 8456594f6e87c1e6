#pragma once

#include <string>

#include "reports/period_report.h"

namespace kalvero::reports {

// The periods of a report as CSV: a header line, then one line per period in the report's
// order, each ended by "\n":
//   level,sign,date,time,julian_day,angle,peak,loosing
//   1,Ar,2/24/2016,,2457442.8151157405,1,moderate,false
// No field holds a comma, a quote or a line break (names and dates never do). A report under
// other rules than the default set's (NamesItsRules) has a last column, rules, with the report's
// rule set line, quoted with its quotes doubled:
//   1,Ar,2/24/2016,,2457442.8151157405,1,major,false,"Rule set: mine; Peak grading: ..."
std::string PeriodCsv(const PeriodReport& report);

// The report as one JSON object: the name, under other rules than the default set's the rules
// ({"set": "mine", "year": "360", "capricorn": "27", "loosing": "never", ...}, see
// periods::RuleSettings), and the periods, one object per line:
//   {"level": 1, "sign": "Ar", "date": "2/24/2016", "time": null,
//    "julianDay": 2457442.8151157405, "angle": 1, "peak": "moderate", "loosing": false}
std::string PeriodJson(const PeriodReport& report);

}  // namespace kalvero::reports
