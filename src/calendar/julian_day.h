#pragma once

#include <cstdint>
#include <optional>

// The calendar core: Julian days of calendar dates across the 1582 reform and back, leap years
// and month lengths, weekdays and day numbers. Pure functions, right for every year that fits a
// 32-bit integer (the integer parts are taken by rounding down, so negative years and negative
// Julian days need no special case). Years are astronomical (0 is 1 BC, -1 is 2 BC). A day is
// the day of the month plus the elapsed fraction of the day (24.75 is the 24th at 18:00); a
// Julian day counts days from noon, so midnight ends in .5.
// Formulas: Meeus, Astronomical Algorithms, 2nd ed., ch. 7.
namespace kalvero::calendar {

// The reform: the days 5 to 14 October 1582 were left out, 4 October (Julian calendar) being
// followed by 15 October (Gregorian calendar).
inline constexpr std::int32_t kReformYear = 1582;
inline constexpr std::int32_t kReformMonth = 10;
inline constexpr std::int32_t kFirstMissingReformDay = 5;
inline constexpr std::int32_t kLastMissingReformDay = 14;

// ---- Leap years and month lengths -----------------------------------------------------------

// Divisible by 4, and not by 100 unless by 400; applied to every year, negative ones included
// (-4 and -400 are leap years, -100 is not).
bool IsLeapYear(std::int32_t year);

// The rule of the calendar in force: every fourth year up to 1582 (Julian calendar), the rule
// of IsLeapYear after (Gregorian calendar).
bool IsLeapYearInForce(std::int32_t year);

// Days in a month (1 to 12) of a common or a leap year; 0 for any other month number.
std::int32_t MonthLength(std::int32_t month, bool leapYear);

// Days in a month of a year by the calendar in force; 0 for a month outside 1 to 12.
// October 1582 counts 31 days, of which 5 to 14 do not exist (see DateExists).
std::int32_t DaysInMonthInForce(std::int32_t year, std::int32_t month);

// Whether the date exists in the calendar in force: a month 1 to 12, a day 1 to its length,
// and not one of the ten days 5 to 14 October 1582 that the reform left out.
bool DateExists(std::int32_t year, std::int32_t month, std::int32_t day);

// ---- Calendar date to Julian day --------------------------------------------------------------

// The year plus the elapsed part of it: year + (day + days of the months before) / length of
// the year, the reform year 1582 counted as 355 days long. A month above 12 adds nothing.
double TimePoint(std::int32_t year, std::int32_t month, long double day);

// The reform rule: true from the time point of 5 October 1582 on, where the Gregorian formula
// applies. The ten missing days 5 to 14 October are thus read by the Gregorian formula.
bool UsesGregorianCalendar(std::int32_t year, std::int32_t month, long double day);

// Julian day by the Julian-calendar and the Gregorian-calendar formula. Days and months out of
// range are carried into their neighbours (month 13 is January of the next year).
double JulianCalendarDay(std::int32_t year, std::int32_t month, long double day);
double GregorianCalendarDay(std::int32_t year, std::int32_t month, long double day);

// Julian day of a date with the calendar chosen by the reform rule, plus `offsetDays` added to
// the Julian day afterwards (a time zone: the calendar is chosen by the date itself). One
// rounding to double at the end.
double CalendarDay(std::int32_t year, std::int32_t month, long double day,
                   long double offsetDays = 0.0L);

// The Julian day of day 0 of the platform's date-time serial, 30 December 1899 at midnight.
inline constexpr double kSerialDayZero = 2415018.5;

// ---- Julian day to calendar date --------------------------------------------------------------

struct DateAndTime {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    long double timeOfDay = 0.0L;  // fraction of a day since midnight, 0 <= value < 1
};

// The date and time of day of `shifted`, a Julian day plus one half (so that a new day starts
// at a whole number): Julian calendar below 2299161 (15 October 1582), Gregorian from there on.
// Empty when the value is not finite or the year does not fit a 32-bit integer.
std::optional<DateAndTime> DateOfShiftedJulianDay(double shifted);

// The same in the proleptic Gregorian calendar (the Gregorian calendar carried back before the
// reform), as the platform's date-time serials count.
std::optional<DateAndTime> GregorianDateOfShiftedJulianDay(double shifted);

// The day of the month with its time of day as one double (24.75 is the 24th at 18:00), kept
// below the next day: a time a few units in the last place before midnight would otherwise round
// up to the next day's number.
double DayWithTimeOfDay(const DateAndTime& date);

// The date and time of day of a Julian day in a zone given in days, positive west (local time =
// universal time - zone); zone 0 gives the universal date. Empty as above.
std::optional<DateAndTime> DateOfJulianDay(double julianDay, double zoneDays);

// ---- Weekdays and day numbers -----------------------------------------------------------------

// The weekday of `j`, a Julian day plus one and a half: 0 Sunday to 6 Saturday, counted from
// the whole day below `j`. Empty when `j` is not finite or too large for a whole number.
std::optional<int> WeekdayNumber(long double j);

// Day of the year: int(275 M / 9) - K int((M + 9) / 12) + D - 30, K = 1 in a leap year (by
// IsLeapYear), else 2. Empty when the result does not fit a 32-bit integer.
std::optional<std::int32_t> DayNumber(std::int32_t year, std::int32_t month, std::int32_t day);

}  // namespace kalvero::calendar
