#pragma once

#include <cstdint>
#include <string>

#include "calendar/date.h"
#include "periods/chronocrator.h"
#include "periods/period_row.h"

namespace kalvero::periods {

// The sign's long name ("Aries") when longSignNames is set, else its short name ("Ar").
std::string FormatSignNames(const TChronocrator& engine, std::int32_t sign, bool longSignNames);

// The date of the calendar object's last JulianToDate as plain integers joined by "/" in the
// order of the style: 2/24/2016, 24/2/2016, 2016/2/24 (a year before 1 keeps its minus sign).
std::string FormatDateStyle(const calendar::TDate& date, DateStyle style);

// A row's Julian day rounded to the nearest millisecond, so that the date and the time of day
// split from it name the same instant.
double RoundToMillisecond(double julianDay);

// The same instant as a whole number of milliseconds, for comparing starts and moments as the
// rows show them. For a Julian day within the calendar's range (TDate); any other is clamped
// to that range first.
std::int64_t MillisecondCount(double julianDay);

// Fills a period row of the given level: converts its start (rounded to the millisecond) into
// a date, and a time of day on levels 3 and 4, and names its sign.
PeriodRow MakePeriodRow(PeriodLevel level, std::int32_t sign, double julianDay,
                        const RowStyle& style, const TChronocrator& engine, calendar::TDate& date);

}  // namespace kalvero::periods
