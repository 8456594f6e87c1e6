#pragma once

#include <string>

#include "reports/period_report.h"

namespace kalvero::reports {

// The data exports of a report, for spreadsheets and programs. Dates are ISO 8601
// ("2016-02-24", "-0099-02-24"; the list's calendar, Julian before 15 October 1582) and times
// 24-hour with seconds ("07:33:46"), on the listing's clock (the birth's, or universal time
// under the rule that reckons in it); the rows' own forms (date style, "07:33 am") stay in the
// text output. Each period has its start and end, its start as a local and a universal Julian
// day (each only when the birth's clock offset gives it), its angle from Fortune, peak and
// loosing, and the birth's data.

// One header line, then one line per period in the report's order, each ended by "\n". The
// first eight columns are those of earlier releases (julian_day is the Julian day of the
// listing's clock, under its old name, kept for one release); texts are quoted as RFC 4180
// asks, free texts (name, place) neutralised against formulas; unknown values are empty:
//   level,sign,date,time,julian_day,angle,peak,loosing,end_date,end_time,julian_day_local,
//   julian_day_ut,name,birth_date,birth_time,birth_place,birth_latitude,birth_longitude,
//   birth_zone,birth_utc_offset,start_sign,start_from
// A report under other rules than the default set's (NamesItsRules) has a last column, rules,
// with the report's rule set line: ...,start_from,rules / ...,fortune,"Rule set: mine; ...".
std::string PeriodCsv(const PeriodReport& report);

// One JSON object: the name, the birth, under other rules than the default set's the rules
// ({"set": "mine", "year": "360", "capricorn": "27", "loosing": "never", ...}, see
// periods::RuleSettings), and the periods, one object per line; keys in snake_case, with
// julianDay (the old name of the listing clock's Julian day) kept for one release; unknown
// values are null:
//   {"level": 1, "sign": "Ar", "date": "2016-02-24", "time": "07:33:46",
//    "end_date": "2030-12-07", "end_time": "07:33:46", "julian_day_local": 2457442.8151157405,
//    "julian_day_ut": null, "julianDay": 2457442.8151157405, "angle": 1, "peak": "moderate",
//    "loosing": false}
std::string PeriodJson(const PeriodReport& report);

}  // namespace kalvero::reports
