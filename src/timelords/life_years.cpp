/*
 * Lays out the years of a life on birthdays and finds the year that holds a moment. YearAt works
 * on any LifeYears: it guesses the age from a mean year length, then corrects the guess against
 * the real starts, which must rise with age.
 */
#include "timelords/life_years.h"

#include <cmath>

#include "calendar/julian_day.h"
#include "calendar/supported_range.h"
#include "periods/active_periods.h"
#include "periods/moment_text.h"

namespace kalvero::timelords {

namespace {

// The mean length of a year, for a first guess of the age only.
constexpr double kMeanYearDays = 365.2425;

// Used while building error messages, where a moment may have no date text; the plain number then
// keeps the intended error from being replaced by this one.
std::string MomentOrNumber(double julianDay) {
    try {
        return periods::MomentText(julianDay);
    } catch (const std::invalid_argument&) {
        return "Julian day " + std::to_string(julianDay);
    }
}

}  // namespace

double BirthdayYears::YearStart(std::int32_t age) const {
    const std::int32_t year = birth_.year + age;
    if (calendar::DateExists(year, birth_.month, birth_.day)) {
        return calendar::CalendarDay(year, birth_.month, birth_.day) + timeOfDay_;
    }
    // 29 February is the date in this month that a year can lack. Other missing dates are those of
    // the calendar reform: a birthday on 10 October 1550 gives 15 October at age 32, in 1582.
    if (birth_.month == 2) {
        return calendar::CalendarDay(year, 3, 1) + timeOfDay_;
    }
    return calendar::CalendarDay(year, calendar::kReformMonth,
                                 calendar::kLastMissingReformDay + 1) +
           timeOfDay_;
}

YearSpan YearOfAge(const LifeYears& years, std::int32_t age) {
    return {age, years.YearStart(age), years.YearStart(age + 1)};
}

YearSpan YearAt(const LifeYears& years, double birth, double moment) {
    if (!std::isfinite(moment)) {
        // Checked first, because a NaN would pass the comparison with the birth.
        throw periods::EMomentOutOfRange("The moment is not a number");
    }
    if (moment < birth) {
        throw periods::EMomentOutOfRange(MomentOrNumber(moment) + " is before the birth, " +
                                         MomentOrNumber(birth));
    }
    if (!calendar::IsSupportedJulianDay(moment)) {
        throw periods::EMomentOutOfRange(MomentOrNumber(moment) +
                                         " is after the supported years, which end with 9999");
    }
    // The guess can miss by a year near a birthday, so one loop corrects it downwards and the
    // other upwards. A moment exactly on a year's start counts in the new year.
    auto age = static_cast<std::int32_t>((moment - birth) / kMeanYearDays);
    while (age > 0 && years.YearStart(age) > moment) {
        --age;
    }
    while (years.YearStart(age + 1) <= moment) {
        ++age;
    }
    return YearOfAge(years, age);
}

}  // namespace kalvero::timelords
