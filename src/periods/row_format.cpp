/*
 * Turns a period's start and sign number into the texts of a list row, and rounds Julian days to
 * whole milliseconds for display and comparison. The calendar object carries state between steps:
 * JulianToDate sets it, and the date and time formatters then read it, so the conversion has to
 * come first.
 */
#include "periods/row_format.h"

#include <algorithm>
#include <cmath>

#include "rtl/format_settings.h"

namespace kalvero::periods {

namespace {

constexpr long double kMillisecondsPerDay = 86400000.0L;

// The time of day of the calendar object's last JulianToDate as "hh:mm am/pm" ("07:33 am").
std::string FormatRowTime(const calendar::TDate& date) {
    // The pattern "hh:mm am/pm" written directly, with the platform formatter's rounding of the
    // fraction to the nearest millisecond (a day's last half millisecond is midnight).
    constexpr std::int64_t kMillisecondsPerMinute = 60'000;
    constexpr std::int64_t kMinutesPerDay = 1440;
    const double day = date.ReturnDay();
    const long double fraction = std::fabs(static_cast<long double>(day - std::trunc(day)));
    // Whole minutes are cut, not rounded, so seconds are dropped: a fraction of 0.3148 is 27198720
    // ms, which gives minute 453, or 07:33 am. The remainder turns a fraction that rounds up to a
    // full day (minute 1440) into 0.
    const std::int64_t minutes =
        std::llround(fraction * kMillisecondsPerDay) / kMillisecondsPerMinute % kMinutesPerDay;
    const auto hour = static_cast<int>(minutes / 60);
    const auto minute = static_cast<int>(minutes % 60);
    // Hours 0 and 12 both show as 12, so midnight reads 12:00 am and noon 12:00 pm.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::string text;
    text += static_cast<char>('0' + hour12 / 10);
    text += static_cast<char>('0' + hour12 % 10);
    text += rtl::formatSettings().timeSeparator;
    text += static_cast<char>('0' + minute / 10);
    text += static_cast<char>('0' + minute % 10);
    text += hour < 12 ? " am" : " pm";
    return text;
}

}  // namespace

std::string FormatSignNames(const TChronocrator& engine, std::int32_t sign, bool longSignNames) {
    return longSignNames ? engine.ReturnSignText(sign) : engine.ReturnShortSignText(sign);
}

std::string FormatDateStyle(const calendar::TDate& date, DateStyle style) {
    return calendar::FormatDate(date.ReturnYear(), date.ReturnMonth(), date.ReturnIntDay(), style);
}

double RoundToMillisecond(double julianDay) {
    const long double milliseconds = std::round(julianDay * kMillisecondsPerDay);
    return static_cast<double>(milliseconds / kMillisecondsPerDay);
}

std::int64_t MillisecondCount(double julianDay) {
    const double first = calendar::TDate::kFirstCalendarJulianDay;
    const double last = calendar::TDate::kLastCalendarJulianDay;
    // NaN has to be caught first, because std::clamp would hand it through and llround has no
    // defined result for it; it counts as the first calendar day.
    const double inRange = std::isnan(julianDay) ? first : std::clamp(julianDay, first, last);
    return std::llround(static_cast<long double>(inRange) * kMillisecondsPerDay);
}

PeriodRow MakePeriodRow(PeriodLevel level, std::int32_t sign, double julianDay,
                        const RowStyle& style, const TChronocrator& engine, calendar::TDate& date) {
    PeriodRow row;
    row.level = level;
    row.sign = sign;
    // The row keeps the unrounded start; only the date and time texts come from the rounded one.
    row.julianDay = julianDay;
    row.signName = FormatSignNames(engine, sign, style.longSignNames);
    date.JulianToDate(RoundToMillisecond(julianDay));
    row.date = FormatDateStyle(date, style.dateStyle);
    if (level == PeriodLevel::Level3 || level == PeriodLevel::Level4) {
        row.time = FormatRowTime(date);
    }
    return row;
}

}  // namespace kalvero::periods
