// Julian days as raw doubles: a date exists for every Julian day whose year fits, and the date
// and its Julian day make an exact round trip; the weekday runs with the whole day. The
// calendar date class and the component agree with the calendar core or refuse the day.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "astro/exceptions.h"
#include "astro/kest_date_time.h"
#include "calendar/date.h"
#include "calendar/julian_day.h"
#include "fuzz_check.h"
#include "rtl/clock.h"

using namespace kalvero;

namespace {

void CheckCore(double julianDay) {
    const double shifted = julianDay + 0.5;
    const auto date = calendar::DateOfShiftedJulianDay(shifted);
    if (!date) {
        return;
    }
    FUZZ_CHECK(calendar::DateExists(date->year, date->month, date->day));
    FUZZ_CHECK(date->timeOfDay >= 0.0L && date->timeOfDay < 1.0L);
    const double midnight = calendar::CalendarDay(date->year, date->month, date->day);
    FUZZ_CHECK(static_cast<long double>(midnight) + 0.5L ==
               std::floor(static_cast<long double>(shifted)));
    const auto weekday = calendar::WeekdayNumber(static_cast<long double>(shifted) + 1.0L);
    const auto dayBefore = calendar::WeekdayNumber(static_cast<long double>(shifted));
    FUZZ_CHECK(weekday && dayBefore && *weekday == (*dayBefore + 1) % 7);

    // The listing's date object names the same day, also a few units in the last place before
    // midnight.
    calendar::TDate held;
    held.JulianToDate(julianDay);
    FUZZ_CHECK(held.ReturnYear() == date->year && held.ReturnMonth() == date->month &&
               held.ReturnIntDay() == date->day);
}

void CheckComponent(double julianDay) {
    const rtl::FixedClock clock(42424.25);
    astro::TKestDateTime component(clock);
    const double before = component.GetJulianDate();
    try {
        component.SetJulianDate(julianDay);
    } catch (const astro::EDateOutOfRange&) {
        FUZZ_CHECK(component.GetJulianDate() == before);
        return;
    }
    const auto date = calendar::DateOfJulianDay(julianDay, 0.0);
    FUZZ_CHECK(date.has_value());
    FUZZ_CHECK(component.GetUTYear() == date->year && component.GetUTMonth() == date->month &&
               component.GetUTDay() == date->day);
    FUZZ_CHECK(component.GetLocalYear() == date->year);
    FUZZ_CHECK(!component.GetDayOfWeek().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != sizeof(double)) {
        return 0;
    }
    double julianDay = 0.0;
    std::memcpy(&julianDay, data, sizeof julianDay);
    CheckCore(julianDay);
    CheckComponent(julianDay);
    return 0;
}
