// Calendar arithmetic of the component: Julian days of calendar dates and back, weekday, leap
// years, day numbers and moving the moment.
#include "astro/kest_date_time.h"
#include "astro/require_finite.h"
#include "calendar/calendar_names.h"
#include "calendar/date_style.h"
#include "calendar/julian_day.h"

namespace kalvero::astro {

// Only fJDTime changes here; the year, month and day fields keep their values until JulianToLDate
// or JulianToGDate derives them again. The day is checked before the assignment, so a check that
// throws leaves the old moment in place.
void TKestDateTime::DateToJulian(std::int32_t Y, std::int32_t M, double D) {
    fJDTime = calendar::CalendarDay(Y, M, RequireFiniteDay(D));
}

void TKestDateTime::DoJulianCalendar(std::int32_t Y, std::int32_t M, double D) {
    fJDTime = calendar::JulianCalendarDay(Y, M, RequireFiniteDay(D));
}

void TKestDateTime::DoGregorianCalendar(std::int32_t Y, std::int32_t M, double D) {
    fJDTime = calendar::GregorianCalendarDay(Y, M, RequireFiniteDay(D));
}

// The epoch written here lasts only until the next method that uses fJDEpoch as working storage.
// The Sun position methods put their own epoch into it, and SiderealTimeAtZeroHoursOfDate leaves
// it at 1 January of fUTYear.
void TKestDateTime::EpochToJulian(std::int32_t Y, std::int32_t M, double D) {
    fJDEpoch = calendar::CalendarDay(Y, M, RequireFiniteDay(D));
}

void TKestDateTime::DoEpochJulian(std::int32_t Y, std::int32_t M, double D) {
    fJDEpoch = calendar::JulianCalendarDay(Y, M, RequireFiniteDay(D));
}

void TKestDateTime::DoEpochGregorian(std::int32_t Y, std::int32_t M, double D) {
    fJDEpoch = calendar::GregorianCalendarDay(Y, M, RequireFiniteDay(D));
}

double TKestDateTime::FindTimePoint(std::int32_t Y, std::int32_t M, double D) const {
    return calendar::TimePoint(Y, M, D);
}

// The held time zone goes into the conversion, but the result is only returned: neither fJDTime
// nor the local date fields change.
double TKestDateTime::LMTDateToJD(std::int32_t Y, std::int32_t M, double D) const {
    return calendar::CalendarDay(Y, M, D, fTimeZone);
}

// The exception comes before the first field is written, so a moment without a calendar date
// leaves the previous local date and time whole. FormatDate has to come last because it reads the
// fields just set.
void TKestDateTime::JulianToLDate() {
    const auto local = calendar::DateOfJulianDay(fJDTime, fTimeZone);
    if (!local) {
        throw EDateOutOfRange(kNoCalendarDate);
    }
    fYear = local->year;
    fMonth = local->month;
    fDay = local->day;
    fLMT = static_cast<double>(local->timeOfDay);
    FLocalDate = calendar::FormatDate(fYear, fMonth, fDay, GetDateStyle());
}

// Same moment as JulianToLDate, but with a zone of zero. The UT year, month and day set here are
// what the sidereal time methods read, so they must be current before those run.
void TKestDateTime::JulianToGDate() {
    const auto universal = calendar::DateOfJulianDay(fJDTime, 0.0);
    if (!universal) {
        throw EDateOutOfRange(kNoCalendarDate);
    }
    fUTYear = universal->year;
    fUTMonth = universal->month;
    fUTDay = universal->day;
    fGMT = static_cast<double>(universal->timeOfDay);
}

void TKestDateTime::FindDayOfWeek() {
    // Julian days begin at noon, and the half day moves the change of weekday to midnight. With
    // zone 0, the midnight that opens 1 January 2000 is 2451544.5 and becomes the whole number
    // 2451546.0. The zone is subtracted as a fraction of a day: with 0.25 the same instant gives
    // 2451545.75, still the local day before.
    const long double shifted = static_cast<long double>(fJDTime) + 1.5L - fTimeZone;
    // Without a weekday number the previous name in fDayOfWeek stays.
    if (const auto weekday = calendar::WeekdayNumber(shifted)) {
        fDayOfWeek = calendar::WeekdayName(*weekday);
    }
}

bool TKestDateTime::LeapYear() const {
    return calendar::IsLeapYear(fYear);
}

bool TKestDateTime::LeapYear(std::int32_t Year) const {
    return calendar::IsLeapYear(Year);
}

// Month and leap year both come from the held local date, so JulianToLDate must have followed the
// latest change of fJDTime.
std::int32_t TKestDateTime::DaysInMonth() const {
    return calendar::MonthLength(fMonth, LeapYear());
}

std::int32_t TKestDateTime::FindDayNumber(std::int32_t Yr, std::int32_t Mth,
                                          std::int32_t Dy) const {
    const auto number = calendar::DayNumber(Yr, Mth, Dy);
    if (!number) {
        throw EDateOutOfRange("This month number is not recognized");
    }
    return *number;
}

// A negative amount moves the moment back. The sum is formed in long double and rounded to double
// once, and it goes through StoreMoment instead of straight into fJDTime.
void TKestDateTime::IncJulianDate(double Amount) {
    StoreMoment(static_cast<double>(static_cast<long double>(fJDTime) + Amount), true);
}

void TKestDateTime::DecJulianDate(double Amount) {
    StoreMoment(static_cast<double>(static_cast<long double>(fJDTime) - Amount), true);
}

}  // namespace kalvero::astro
