// Formulas: Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (with int() taken as rounding down).
#include "calendar/julian_day.h"

#include <cmath>
#include <limits>

namespace kalvero::calendar {
namespace {

// Beyond this a shifted Julian day is not converted: every whole number formed on the way
// stays far inside 64 bits, and no year that fits 32 bits lies this far.
constexpr long double kShiftedJulianDayLimit = 1.0e15L;
// Whole numbers of 64 bits stay below this.
constexpr long double kInt64Limit = 9.0e18L;

constexpr std::int64_t kFirstGregorianDay = 2299161;  // 1582-10-15, shifted by one half

// Quotient rounded down, for a positive divisor.
constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // Integer division cuts toward zero, so a negative quotient with a remainder needs one less:
    // -1 / 4 gives 0 and becomes -1.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Lies between 0 and divisor - 1 for negative values too: -1 modulo 7 is 6.
constexpr std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
    return value - FloorDiv(value, divisor) * divisor;
}

bool FitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// The int() of the formulas, rounded down, in whole numbers: the constants 365.25, 30.6001,
// 122.1, 36524.25 and 1867216.25 are exact decimal fractions, so each product or quotient is a
// ratio of whole numbers and its integer part is exact for every year that fits.
// int(365.25 n)
constexpr std::int64_t YearDays(std::int64_t n) {
    return 365 * n + FloorDiv(n, 4);
}
// int(30.6001 n)
constexpr std::int64_t MonthDays(std::int64_t n) {
    return FloorDiv(306001 * n, 10000);
}

// January and February count as months 13 and 14 of the year before.
struct ShiftedMonth {
    std::int64_t year;
    std::int64_t month;
};

// With February last, the leap day falls at the end of the counted year and the month lengths
// before it do not depend on the year. The year is widened before 1 is taken off, so the smallest
// 32-bit year does not overflow. Month 0 becomes month 12 of the year before.
ShiftedMonth ShiftEarlyMonths(std::int32_t year, std::int32_t month) {
    if (month <= 2) {
        return {std::int64_t{year} - 1, std::int64_t{month} + 12};
    }
    return {year, month};
}

// int(365.25 (Y' + 4716)) + int(30.6001 (M' + 1)), added as whole numbers.
std::int64_t WholeDays(const ShiftedMonth& shifted) {
    return YearDays(shifted.year + 4716) + MonthDays(shifted.month + 1);
}

// B = 2 - A + int(A / 4), A = int(Y' / 100): the days the Gregorian calendar leaves out.
std::int64_t GregorianCorrection(const ShiftedMonth& shifted) {
    // For 1582 the century is 15 and the result 2 - 15 + 3 = -10, the ten days of the reform.
    const std::int64_t century = FloorDiv(shifted.year, 100);
    return 2 - century + FloorDiv(century, 4);
}

constexpr bool IsLeap(std::int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr std::int32_t LengthOfMonth(std::int32_t month, bool leapYear) {
    constexpr std::int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && leapYear ? 29 : kLengths[month - 1];
}

constexpr double TimePointOf(std::int32_t year, std::int32_t month, long double day) {
    const bool leap = IsLeap(year);
    long double elapsed = day;
    const std::int64_t lastFullMonth = std::int64_t{month} - 1;
    // The bound of 12 keeps the loop short for huge month numbers; the 64-bit lastFullMonth keeps
    // the smallest month from overflowing.
    for (std::int32_t m = 1; m <= 12 && m <= lastFullMonth; ++m) {
        elapsed += LengthOfMonth(m, leap);
    }
    const long double yearLength = year == kReformYear ? 355.0L : (leap ? 366.0L : 365.0L);
    return static_cast<double>(static_cast<long double>(year) + elapsed / yearLength);
}

// Comes from the same function, with the same rounding, as the dates compared with it, so 5
// October 1582 itself counts as reached. Its value is 1582 + 278 / 355, about 1582.7831.
constexpr double kReformTimePoint = TimePointOf(kReformYear, kReformMonth, kFirstMissingReformDay);

}  // namespace

bool IsLeapYear(std::int32_t year) {
    return IsLeap(year);
}

bool IsLeapYearInForce(std::int32_t year) {
    // The rules part at century years: 1500 is a leap year here but not by IsLeapYear.
    return year <= kReformYear ? year % 4 == 0 : IsLeapYear(year);
}

std::int32_t MonthLength(std::int32_t month, bool leapYear) {
    return LengthOfMonth(month, leapYear);
}

std::int32_t DaysInMonthInForce(std::int32_t year, std::int32_t month) {
    return MonthLength(month, IsLeapYearInForce(year));
}

bool DateExists(std::int32_t year, std::int32_t month, std::int32_t day) {
    const bool missingAtReform = year == kReformYear && month == kReformMonth &&
                                 day >= kFirstMissingReformDay && day <= kLastMissingReformDay;
    // A month outside 1 to 12 has length 0, so no day passes the first two tests.
    return day >= 1 && day <= DaysInMonthInForce(year, month) && !missingAtReform;
}

double TimePoint(std::int32_t year, std::int32_t month, long double day) {
    return TimePointOf(year, month, day);
}

bool UsesGregorianCalendar(std::int32_t year, std::int32_t month, long double day) {
    return TimePointOf(year, month, day) >= kReformTimePoint;
}

double JulianCalendarDay(std::int32_t year, std::int32_t month, long double day) {
    const std::int64_t whole = WholeDays(ShiftEarlyMonths(year, month));
    return static_cast<double>(static_cast<long double>(whole) + day - 1524.5L);
}

double GregorianCalendarDay(std::int32_t year, std::int32_t month, long double day) {
    const ShiftedMonth shifted = ShiftEarlyMonths(year, month);
    // For 1 January 2000 the shifted month is 13 of 1999: 2452653 + 428 - 13 = 2453068, and adding
    // day 1 less 1524.5 gives 2451544.5.
    const std::int64_t whole = WholeDays(shifted) + GregorianCorrection(shifted);
    return static_cast<double>(static_cast<long double>(whole) + day - 1524.5L);
}

double CalendarDay(std::int32_t year, std::int32_t month, long double day, long double offsetDays) {
    const ShiftedMonth shifted = ShiftEarlyMonths(year, month);
    std::int64_t whole = WholeDays(shifted);
    // Takes the month as given, not the shifted one: February as month 14 of the year before would
    // yield a different time point.
    if (UsesGregorianCalendar(year, month, day)) {
        whole += GregorianCorrection(shifted);
    }
    return static_cast<double>(static_cast<long double>(whole) + day - 1524.5L + offsetDays);
}

namespace {

std::optional<DateAndTime> DateOfShifted(double shifted, bool gregorianThroughout) {
    // Tested before the cast below, since converting a floating value that does not fit an integer
    // is undefined.
    if (!std::isfinite(shifted) ||
        std::fabs(static_cast<long double>(shifted)) > kShiftedJulianDayLimit) {
        return std::nullopt;
    }
    // Rounding down keeps the fraction from turning negative: -0.25 splits into day -1 and
    // fraction 0.75.
    const long double whole = std::floor(static_cast<long double>(shifted));
    const std::int64_t z = static_cast<std::int64_t>(whole);
    const long double fraction = static_cast<long double>(shifted) - whole;
    std::int64_t a = z;
    if (gregorianThroughout || z >= kFirstGregorianDay) {
        // alpha = int((Z - 1867216.25) / 36524.25)
        const std::int64_t alpha = FloorDiv(4 * z - 7468865, 146097);
        // Puts back the days the Gregorian calendar leaves out, so that the steps below serve both
        // calendars. For z = 2299161 alpha is 11 and a is z + 10.
        a = z + 1 + alpha - FloorDiv(alpha, 4);
    }
    const std::int64_t b = a + 1524;
    const std::int64_t c = FloorDiv(100 * b - 12210, 36525);   // int((B - 122.1) / 365.25)
    const std::int64_t g = YearDays(c);                        // int(365.25 C)
    const std::int64_t e = FloorDiv(10000 * (b - g), 306001);  // int((B - G) / 30.6001)
    // Continuing with z = 2299161: b is 2300695, c 6298, g 2300344 and e 11, so the day is 351 -
    // 336 = 15, the month 10 and the year 1582.
    const std::int64_t day = b - g - MonthDays(e);
    const std::int64_t month = e < 14 ? e - 1 : e - 13;
    // January and February were counted in the year before, so they gain one year here.
    const std::int64_t year = month > 2 ? c - 4716 : c - 4715;
    if (!FitsInt32(year)) {
        return std::nullopt;
    }
    return DateAndTime{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                       static_cast<std::int32_t>(day), fraction};
}

}  // namespace

std::optional<DateAndTime> DateOfShiftedJulianDay(double shifted) {
    return DateOfShifted(shifted, false);
}

std::optional<DateAndTime> GregorianDateOfShiftedJulianDay(double shifted) {
    return DateOfShifted(shifted, true);
}

double DayWithTimeOfDay(const DateAndTime& date) {
    const double day = static_cast<double>(static_cast<long double>(date.day) + date.timeOfDay);
    const double nextDay = static_cast<double>(date.day) + 1.0;
    return day < nextDay ? day : std::nextafter(nextDay, static_cast<double>(date.day));
}

std::optional<DateAndTime> DateOfJulianDay(double julianDay, double zoneDays) {
    // The zone is taken off before the split, so the date can move with the time: 2451545.25 is
    // 18:00 on 1 January 2000, and zone -0.5 makes it 06:00 on 2 January.
    const long double shifted = static_cast<long double>(julianDay) + 0.5L - zoneDays;
    return DateOfShiftedJulianDay(static_cast<double>(shifted));
}

std::optional<int> WeekdayNumber(long double j) {
    if (!std::isfinite(j) || std::fabs(j) >= kInt64Limit) {
        return std::nullopt;
    }
    // The limit above keeps the cast within 64 bits, and FloorMod keeps negative days within 0 to
    // 6. Midnight starting 1 January 2000 gives j = 2451546, remainder 6, a Saturday.
    return static_cast<int>(FloorMod(static_cast<std::int64_t>(std::floor(j)), 7));
}

std::optional<std::int32_t> DayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::int64_t k = IsLeapYear(year) ? 1 : 2;
    const std::int64_t monthPart =
        static_cast<std::int64_t>(static_cast<long double>(275 * std::int64_t{month}) / 9.0L);
    // Is 0 for January and February and 1 for March to December, so k corrects for February's
    // length only once that month is over. For 1 March 2000: 91 - 1 + 1 - 30 = 61.
    const std::int64_t yearEndPart =
        static_cast<std::int64_t>(static_cast<long double>(std::int64_t{month} + 9) / 12.0L);
    const std::int64_t result = monthPart - k * yearEndPart + day - 30;
    if (!FitsInt32(result)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(result);
}

}  // namespace kalvero::calendar
