/*
 * Converts between calendar dates and Julian days with whole-number steps and truncation, and
 * derives weekdays, day numbers and date texts. CalendarDay picks the Julian or Gregorian formula
 * by comparing time points, and both formulas share ShiftEarlyMonths and WholeDays.
 * DateFromShiftedJulianDay goes the other way, choosing the calendar by day number instead.
 * Intermediate values are 64-bit integers and long doubles, and results that may not fit are
 * range-checked before narrowing. No function keeps state that changes between calls.
 */
#include "astro/calendar.h"

#include <array>
#include <cmath>

#include "rtl/text_conversion.h"

namespace kalvero::astro::calendar {
namespace {

// Beyond this a shifted Julian day is not converted: every whole number formed on the way
// stays far inside 64 bits.
constexpr long double kShiftedJulianDayLimit = 1.0e15L;
// Whole numbers of 64 bits stay below this.
constexpr long double kInt64Limit = 9.0e18L;

constexpr std::int64_t kFirstGregorianDay = 2299161;  // 1582-10-15, shifted by one half

// Truncation toward zero of a value known to lie inside the 64-bit range.
std::int64_t Trunc(long double value) {
    return static_cast<std::int64_t>(value);
}

bool FitsInt32(std::int64_t value) {
    return value >= INT32_MIN && value <= INT32_MAX;
}

// January and February count as months 13 and 14 of the year before.
struct ShiftedMonth {
    std::int64_t year;
    std::int64_t month;
};

// Starting the year in March puts the leap day at its end, where it cannot disturb the month
// lengths: February 1600 becomes month 14 of 1599. Widening before the subtraction keeps the
// smallest year from overflowing.
ShiftedMonth ShiftEarlyMonths(std::int32_t year, std::int32_t month) {
    if (month <= 2) {
        return {std::int64_t{year} - 1, std::int64_t{month} + 12};
    }
    return {year, month};
}

// int(365.25 (Y' + 4716)) + int(30.6001 (M' + 1)), added as whole numbers.
std::int64_t WholeDays(const ShiftedMonth& shifted) {
    const std::int64_t yearDays = Trunc(365.25L * static_cast<long double>(shifted.year + 4716));
    // The extra 0.0001 matters where 30.6 times the month gives a whole number: for April, 30.6 *
    // 5 = 153 could come out just below and truncate to 152.
    const std::int64_t monthDays = Trunc(30.6001L * static_cast<long double>(shifted.month + 1));
    return yearDays + monthDays;
}

}  // namespace

bool IsLeapYear(std::int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t MonthLength(std::int32_t month, bool leapYear) {
    static constexpr std::array<std::int32_t, 12> kLengths{31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    if (month == 2 && leapYear) {
        return 29;
    }
    return kLengths[static_cast<std::size_t>(month - 1)];
}

// The day is added as it stands, so 1 January already counts as one day elapsed. A month above 12
// adds the whole year's months, and one below 1 adds none.
double TimePoint(std::int32_t year, std::int32_t month, double day) {
    const bool leap = IsLeapYear(year);
    long double elapsed = day;
    const std::int64_t lastFullMonth = std::int64_t{month} - 1;
    for (std::int32_t m = 1; m <= 12 && m <= lastFullMonth; ++m) {
        elapsed += MonthLength(m, leap);
    }
    const long double yearLength = year == 1582 ? 355.0L : (leap ? 366.0L : 365.0L);
    return static_cast<double>(static_cast<long double>(year) + elapsed / yearLength);
}

bool UsesGregorianCalendar(std::int32_t year, std::int32_t month, double day) {
    // Computed by the same function as the date compared with it, so 5 October at 0h gives exactly
    // the same value and passes. That value is 1582 + (273 + 5) / 355, about 1582.783.
    const double reform = TimePoint(1582, 10, 5.0);
    return TimePoint(year, month, day) >= reform;
}

double JulianCalendarDay(std::int32_t year, std::int32_t month, double day) {
    const std::int64_t whole = WholeDays(ShiftEarlyMonths(year, month));
    return static_cast<double>(static_cast<long double>(whole) + day - 1524.5L);
}

// 2000-01-01 at noon: the shifted date is month 13 of 1999, the whole days are 2452653 + 428, and
// the correction is 2 - 19 + 4 = -13, so the result is 2453081 + 1.5 - 13 - 1524.5 = 2451545.
double GregorianCalendarDay(std::int32_t year, std::int32_t month, double day) {
    const ShiftedMonth shifted = ShiftEarlyMonths(year, month);
    const std::int64_t century = shifted.year / 100;
    const std::int64_t correction = 2 - century + century / 4;
    const std::int64_t whole = WholeDays(shifted);
    return static_cast<double>(static_cast<long double>(whole) + day +
                               static_cast<long double>(correction) - 1524.5L);
}

double CalendarDay(std::int32_t year, std::int32_t month, double day) {
    return UsesGregorianCalendar(year, month, day) ? GregorianCalendarDay(year, month, day)
                                                   : JulianCalendarDay(year, month, day);
}

std::optional<DateAndTime> DateFromShiftedJulianDay(double j) {
    if (!std::isfinite(j) || std::fabs(static_cast<long double>(j)) > kShiftedJulianDayLimit) {
        return std::nullopt;
    }
    const std::int64_t z = Trunc(j);
    const long double fraction = static_cast<long double>(j) - static_cast<long double>(z);
    std::int64_t a = z;
    // Puts back the days the Gregorian calendar leaves out, so that the steps below can count in
    // Julian years. For z = 2299161, alpha is 11 and a is z + 1 + 11 - 2, ten days more; the rest
    // then gives c = 6298, e = 11 and the date 1582-10-15.
    if (z >= kFirstGregorianDay) {
        const std::int64_t alpha = Trunc((static_cast<long double>(z) - 1867216.25L) / 36524.25L);
        a = z + 1 + alpha - alpha / 4;
    }
    const std::int64_t b = a + 1524;
    const std::int64_t c = Trunc((static_cast<long double>(b) - 122.1L) / 365.25L);
    const std::int64_t g = Trunc(365.25L * static_cast<long double>(c));
    const std::int64_t e = Trunc(static_cast<long double>(b - g) / 30.6001L);
    const std::int64_t wholeDay = b - g - Trunc(30.6001L * static_cast<long double>(e));
    const long double dayWithFraction = static_cast<long double>(wholeDay) + fraction;
    const std::int64_t day = Trunc(dayWithFraction);
    // e counts months with March as 4, so 14 and 15 are January and February, which belong to the
    // following year.
    const std::int64_t month = e < 14 ? e - 1 : e - 13;
    const std::int64_t year = month > 2 ? c - 4716 : c - 4715;
    // The limit on j still allows years near 2.7e12, far beyond 32 bits.
    if (!FitsInt32(year) || !FitsInt32(month) || !FitsInt32(day)) {
        return std::nullopt;
    }
    DateAndTime result;
    result.year = static_cast<std::int32_t>(year);
    result.month = static_cast<std::int32_t>(month);
    result.day = static_cast<std::int32_t>(day);
    result.timeOfDay = static_cast<double>(dayWithFraction - static_cast<long double>(day));
    return result;
}

std::optional<DateAndTime> DateOfJulianDay(double julianDay, double zoneDays) {
    // With a zone of 5/24, Julian day 2451545.0 (noon) becomes 2451545.2917, which is 07:00 on the
    // same date.
    const long double shifted = static_cast<long double>(julianDay) + 0.5L - zoneDays;
    return DateFromShiftedJulianDay(static_cast<double>(shifted));
}

std::optional<int> WeekdayNumber(long double j) {
    // Converting a value beyond the 64-bit range to an integer is undefined, so the check comes
    // first.
    if (!std::isfinite(j) || std::fabs(j) >= kInt64Limit) {
        return std::nullopt;
    }
    const std::int64_t remainder = Trunc(j) % 7;
    if (remainder < 0) {
        return std::nullopt;
    }
    return static_cast<int>(remainder);
}

const std::string& WeekdayName(int weekday) {
    static const std::array<std::string, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
    // at() throws std::out_of_range for a number outside 0 to 6; a negative one becomes a huge
    // index and throws too.
    return kNames.at(static_cast<std::size_t>(weekday));
}

std::optional<std::int32_t> DayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    // From March on, k days are taken off because February is shorter than the month formula
    // assumes. For 1 March in a common year: 91 - 2 * 1 + 1 - 30 = 60, and 61 in a leap year. For
    // January and February yearEndPart is 0.
    const std::int64_t k = IsLeapYear(year) ? 1 : 2;
    const std::int64_t monthPart =
        Trunc(static_cast<long double>(275 * std::int64_t{month}) / 9.0L);
    const std::int64_t yearEndPart =
        Trunc(static_cast<long double>(std::int64_t{month} + 9) / 12.0L);
    const std::int64_t result = monthPart - k * yearEndPart + day - 30;
    if (!FitsInt32(result)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(result);
}

std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day,
                     std::uint8_t dateStyle) {
    const std::string y = rtl::IntToStr(year);
    const std::string m = rtl::IntToStr(month);
    const std::string d = rtl::IntToStr(day);
    switch (dateStyle) {
        case 1:
            return d + "/" + m + "/" + y;
        case 2:
            return y + "/" + m + "/" + d;
        // Style 0 and any unknown style put the month first.
        default:
            return m + "/" + d + "/" + y;
    }
}

}  // namespace kalvero::astro::calendar
