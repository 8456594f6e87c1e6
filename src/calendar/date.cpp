/*
 * Keeps a date, a Julian day and the time points used to choose a calendar, and fills them by
 * calling the free functions of the calendar core. DateToJulian writes the Julian day but not
 * Year, Month or Day; those come from SetDate or JulianToDate, one of which must run before the
 * leap year and month length of the stored year are asked for.
 */
#include "calendar/date.h"

#include "calendar/julian_day.h"
#include "calendar/whole_number.h"

namespace kalvero::calendar {

void TDate::SetDate(std::int32_t Y, std::int32_t M, double D) {
    Year = Y;
    Month = M;
    Day = D;
}

void TDate::FindTimePoint(std::int32_t Y, std::int32_t M, double D) {
    PointInTime = TimePoint(Y, M, D);
}

void TDate::DateToJulian(std::int32_t Y, std::int32_t M, double D) {
    FindTimePoint(kReformYear, kReformMonth, kFirstMissingReformDay);
    // Copied at once, because the next FindTimePoint overwrites PointInTime, which ends up holding
    // the time point of the date passed in.
    GregorianReformDate = PointInTime;
    FindTimePoint(Y, M, D);
    InputDate = PointInTime;
    if (InputDate >= GregorianReformDate) {
        DoGregorianCalendar(Y, M, D);
    } else {
        DoJulianCalendar(Y, M, D);
    }
}

void TDate::DoJulianCalendar(std::int32_t Y, std::int32_t M, double D) {
    JulianDate = JulianCalendarDay(Y, M, D);
}

void TDate::DoGregorianCalendar(std::int32_t Y, std::int32_t M, double D) {
    JulianDate = GregorianCalendarDay(Y, M, D);
}

void TDate::JulianToDate(double JD) {
    const auto date = DateOfShiftedJulianDay(JD + 0.5);
    if (!date) {
        return;
    }
    Year = date->year;
    Month = date->month;
    Day = DayWithTimeOfDay(*date);
}

std::int32_t TDate::ReturnIntDay() const {
    return TruncateToInt32(Day);
}

bool TDate::LeapYear(std::int32_t Y) {
    return IsLeapYear(Y);
}

std::int32_t TDate::ReturnDaysInMonth(std::int32_t M) const {
    return MonthLength(M, LeapYr());
}

}  // namespace kalvero::calendar
