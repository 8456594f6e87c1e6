// Exhaustive walks over every day from -4712 to 3000.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "astro/calendar.h"
#include "component_fixture.h"

namespace kalvero::astro {
namespace {

using testing::ComponentTest;

// Walks the civil calendar one date at a time and compares the component with counters kept by the
// test itself. ForEveryDay produces the dates in order, with Julian month lengths before 1582,
// Gregorian ones from then on and the ten missing reform dates left out. One walk checks that
// Julian days rise by exactly one and convert back to the same date; the other checks that the
// weekdays repeat in sevens. Both depend on the order, because each date is judged against the one
// before it.
bool MissingAtReform(std::int32_t year, std::int32_t month, std::int32_t day) {
    return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

// Month length in the calendar in force: the Julian leap rule before the reform.
std::int32_t CivilMonthLength(std::int32_t year, std::int32_t month) {
    // In C++ a negative multiple of 4 also leaves remainder 0, so -4712 counts as leap.
    const bool julianLeap = year % 4 == 0;
    // Switching at the start of 1582 is early enough, because that year is not leap under either
    // rule.
    const bool leap = year < 1582 ? julianLeap : calendar::IsLeapYear(year);
    return calendar::MonthLength(month, leap);
}

// Calls `visit(year, month, day)` for every existing calendar date in order.
template <typename Visit>
void ForEveryDay(Visit visit) {
    for (std::int32_t year = -4712; year <= 3000; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            const std::int32_t length = CivilMonthLength(year, month);
            for (std::int32_t day = 1; day <= length; ++day) {
                if (!MissingAtReform(year, month, day)) {
                    visit(year, month, day);
                }
            }
        }
    }
}

class CalendarWalk : public ComponentTest {};

TEST_F(CalendarWalk, EveryDayRoundTripsThroughItsJulianDay) {
    // One day below midnight of -4712-01-01, which is Julian day -0.5, so the first date passes
    // the same step check as the others.
    double previous = -1.5;
    int failures = 0;
    ForEveryDay([&](std::int32_t year, std::int32_t month, std::int32_t day) {
        // After six failures the walk goes quiet, as one early error could otherwise repeat for
        // over two million dates.
        if (failures > 5) {
            return;
        }
        component_.DateToJulian(year, month, day + 0.0);
        const double jd = component_.GetJulianDate();
        component_.SetJulianDate(jd);
        const bool same = component_.GetLocalYear() == year &&
                          component_.GetLocalMonth() == month && component_.GetLocalDay() == day &&
                          component_.GetUTDay() == day && component_.GetTimeLMT() == "12:00:00 AM";
        // Midnights fall on halves, which a double holds exactly, so the step can be compared
        // without a tolerance.
        if (!same || jd != previous + 1.0) {
            ++failures;
            ADD_FAILURE() << year << "-" << month << "-" << day << " gave " << jd << " back as "
                          << component_.GetLocalYear() << "-" << component_.GetLocalMonth() << "-"
                          << component_.GetLocalDay() << " " << component_.GetTimeLMT();
        }
        previous = jd;
    });
    EXPECT_EQ(previous, 2817151.5) << "3000-12-31 ends the walk";
}

TEST_F(CalendarWalk, WeekdaysRunOnWithoutAGap) {
    static const std::array<std::string, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
    int expected = 1;  // -4712-01-01 is a Monday
    int failures = 0;
    ForEveryDay([&](std::int32_t year, std::int32_t month, std::int32_t day) {
        component_.SetLDateTime(year, month, day, "12:00:00 PM");
        const std::string name = component_.GetDayOfWeek();
        if (name != kNames[static_cast<std::size_t>(expected)] && failures++ < 5) {
            ADD_FAILURE() << year << "-" << month << "-" << day << " is a " << name;
        }
        // Advances on its own count, not from the name just read, so one wrong weekday cannot
        // shift the expectation.
        expected = (expected + 1) % 7;
    });
}

TEST_F(CalendarWalk, ReformDaysFollowEachOther) {
    component_.SetLDateTime(1582, 10, 4, "12:00:00 PM");
    EXPECT_EQ(component_.GetDayOfWeek(), "Thursday");
    component_.IncJulianDate(1);
    EXPECT_EQ(component_.GetLocalDate(), "10/15/1582");
    EXPECT_EQ(component_.GetDayOfWeek(), "Friday");
}

}  // namespace
}  // namespace kalvero::astro
