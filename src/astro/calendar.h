#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Calendar arithmetic of the astronomical date-time component: Julian days of calendar dates
// across the 1582 reform and back, weekdays, leap years and day numbers. Pure functions.
// Years are astronomical (0 is 1 BC). A day is a double: the day of the month plus the elapsed
// fraction of the day (24.75 is the 24th at 18:00).
namespace kalvero::astro::calendar {

// Divisible by 4, and not by 100 unless by 400; applied to every year, negative ones included.
bool IsLeapYear(std::int32_t year);

// Days in a month (1 to 12); 0 for any other month number.
std::int32_t MonthLength(std::int32_t month, bool leapYear);

// The year plus the elapsed part of it: year + (day + days of the months before) / length of
// the year, the reform year 1582 counted as 355 days long.
double TimePoint(std::int32_t year, std::int32_t month, double day);

// True from 1582-10-05 (by time point) on: the Gregorian formula applies.
bool UsesGregorianCalendar(std::int32_t year, std::int32_t month, double day);

// Julian day by the Julian-calendar and the Gregorian-calendar formula (Meeus, Astronomical
// Algorithms, ch. 7). Days and months out of range are carried into their neighbours.
double JulianCalendarDay(std::int32_t year, std::int32_t month, double day);
double GregorianCalendarDay(std::int32_t year, std::int32_t month, double day);

// Julian day with the calendar chosen by the time point.
double CalendarDay(std::int32_t year, std::int32_t month, double day);

struct DateAndTime {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    double timeOfDay = 0.0;  // fraction of a day
};

// The calendar date and time of day of `j`, a Julian day plus one half (so that a new day
// starts at a whole number). Julian calendar before j = 2299161, Gregorian from there on.
// Empty when `j` is not finite or the date does not fit 32-bit integers.
std::optional<DateAndTime> DateFromShiftedJulianDay(double j);

// The date and time of day of a Julian day in a zone given in days, positive west (local time =
// universal time - zone); zone 0 gives the universal date. Empty as above.
std::optional<DateAndTime> DateOfJulianDay(double julianDay, double zoneDays);

// The weekday of `j`, a Julian day plus one and a half: 0 Sunday to 6 Saturday, the remainder
// taking the sign of int(j). Empty when `j` is not finite, too large for a whole number, or
// negative with a negative remainder.
std::optional<int> WeekdayNumber(long double j);
const std::string& WeekdayName(int weekday);

// Day of the year; empty when the result does not fit a 32-bit integer.
std::optional<std::int32_t> DayNumber(std::int32_t year, std::int32_t month, std::int32_t day);

// A date as three decimal numbers joined by "/": 0 month/day/year, 1 day/month/year,
// 2 year/month/day.
std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day,
                     std::uint8_t dateStyle);

}  // namespace kalvero::astro::calendar
