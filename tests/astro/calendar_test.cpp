// Julian days of calendar dates and back, weekdays, leap years and day numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendar/julian_day.h"
#include "component_fixture.h"

namespace kalvero::astro {
namespace {

using testing::ComponentTest;

// Tests date conversions in both directions on the component that the ComponentTest fixture holds
// as component_. One group writes calendar dates and reads the Julian day; another writes Julian
// days and reads the dates, time texts and weekday derived from them. The moment and the epoch are
// held separately, so converting an epoch must not move the moment. Refused input raises
// EDateOutOfRange and has to leave the held state as it was. Loops reuse one component, which is
// why a row writes its own input before anything is read.
struct DateRow {
    const char* source;
    std::int32_t year;
    std::int32_t month;
    // The fraction is the time since midnight: 1957-10-4.0 is 2436115.5, so day 4.81 gives
    // 2436116.31.
    double day;
    double julianDay;
};

class DateToJulianTest : public ComponentTest {};

TEST_F(DateToJulianTest, WorkedExamples) {
    const DateRow rows[] = {
        {"worked example, 2016-2-24.0", 2016, 2, 24.0, 2457442.5},
        {"worked example, 2000-1-1.5", 2000, 1, 1.5, 2451545.0},
        {"worked example, 1957-10-4.81", 1957, 10, 4.81, 2436116.31},
        {"worked example, 333-1-27.5 Julian calendar", 333, 1, 27.5, 1842713.0},
        {"worked example, -4712-1-1.5", -4712, 1, 1.5, 0.0},
    };  // the reform rows are the calendar core's (tests/calendar/julian_day_test.cpp)
    for (const DateRow& row : rows) {
        SCOPED_TRACE(row.source);
        component_.DateToJulian(row.year, row.month, row.day);
        // Doubles near 2.4 million are about 4.7e-10 apart, so this tolerance allows some two
        // steps of rounding.
        EXPECT_NEAR(component_.GetJulianDate(), row.julianDay, 1e-9);
    }
}

TEST_F(DateToJulianTest, ChoiceOfCalendarDoesNotDependOnTheDateHeld) {
    // The calendar must be chosen from the date passed in, not from the moment held, so the same
    // two dates are converted from moments before and after the reform. 4 October uses the Julian
    // calendar and 15 October the Gregorian, and their Julian days differ by exactly one.
    for (const double held : {0.0, 2299150.5, 2457442.5}) {
        SCOPED_TRACE(held);
        component_.SetJulianDate(held);
        component_.DateToJulian(1582, 10, 4.0);
        EXPECT_DOUBLE_EQ(component_.GetJulianDate(), 2299159.5);
        component_.DateToJulian(1582, 10, 15.0);
        EXPECT_DOUBLE_EQ(component_.GetJulianDate(), 2299160.5);
    }
}

TEST_F(DateToJulianTest, OutOfRangeDaysAndMonthsAreCarried) {
    const struct {
        const char* source;
        DateRow carried;
        DateRow plain;
    } rows[] = {
        {"month 13 is January of the next year", {"", 2016, 13, 1.0, 0}, {"", 2017, 1, 1.0, 0}},
        {"month 0 is December of the year before", {"", 2016, 0, 15.0, 0}, {"", 2015, 12, 15.0, 0}},
        {"30 February is 1 March", {"", 2016, 2, 30.0, 0}, {"", 2016, 3, 1.0, 0}},
    };
    // Both spellings are converted and compared with each other, so no Julian day has to be known
    // beforehand. February 2016 has 29 days, so its day 30 runs one past the end and becomes 1
    // March.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source);
        component_.DateToJulian(row.carried.year, row.carried.month, row.carried.day);
        const double carried = component_.GetJulianDate();
        component_.DateToJulian(row.plain.year, row.plain.month, row.plain.day);
        EXPECT_DOUBLE_EQ(carried, component_.GetJulianDate());
    }
}

TEST_F(DateToJulianTest, EpochConversionLeavesTheMomentAlone) {
    const double moment = component_.GetJulianDate();
    // Day 0.0 of January is midnight at the start of 31 December of the year before, one day below
    // 1 January: 2444239.5 - 1 = 2444238.5.
    component_.EpochToJulian(1980, 1, 0.0);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2444238.5);
    component_.EpochToJulian(2000, 1, 0.0);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2451543.5);
    EXPECT_DOUBLE_EQ(component_.GetJulianDate(), moment);
}

TEST_F(DateToJulianTest, DaysThatAreNoNumberAreRefusedAndChangeNothing) {
    using Conversion = void (TKestDateTime::*)(std::int32_t, std::int32_t, double);
    // Member pointers let one loop cover the converters that write the moment and those that write
    // the epoch.
    const struct {
        const char* name;
        Conversion convert;
    } conversions[] = {
        {"DateToJulian", &TKestDateTime::DateToJulian},
        {"DoJulianCalendar", &TKestDateTime::DoJulianCalendar},
        {"DoGregorianCalendar", &TKestDateTime::DoGregorianCalendar},
        {"EpochToJulian", &TKestDateTime::EpochToJulian},
        {"DoEpochJulian", &TKestDateTime::DoEpochJulian},
        {"DoEpochGregorian", &TKestDateTime::DoEpochGregorian},
    };
    // Gives the epoch a known value, so that a converter which stored something before throwing
    // would show up below.
    component_.EpochToJulian(1980, 1, 0.0);
    const double moment = component_.GetJulianDate();
    for (const auto& conversion : conversions) {
        for (const double day :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(conversion.name);
            try {
                (component_.*conversion.convert)(2016, 2, day);
                // Reached when the call returns normally; without it, a converter that ignored the
                // bad day and changed nothing would pass.
                ADD_FAILURE() << "accepted " << day;
            } catch (const EDateOutOfRange& error) {
                EXPECT_STREQ(error.what(), "The day must be a finite number");
            }
            // The comparison is exact on purpose. It also catches a stored NaN, because NaN is
            // equal to nothing, itself included.
            EXPECT_EQ(component_.GetJulianDate(), moment);
            EXPECT_EQ(component_.GetJDEpoch(), 2444238.5);
        }
    }
}

TEST_F(DateToJulianTest, NamedFormulasIgnoreTheReform) {
    // Each formula is applied on the side of the reform where the other calendar is in force, so
    // the results show the gap between the two. In 1582 it is ten days: 2299160.5 + 10 = 2299170.5
    // here, and 2299159.5 - 10 = 2299149.5 for the Gregorian formula. By 2000 the gap is 13 days,
    // and in January 333 it is one.
    component_.DoJulianCalendar(1582, 10, 15.0);
    EXPECT_DOUBLE_EQ(component_.GetJulianDate(), 2299170.5);
    component_.DoGregorianCalendar(1582, 10, 4.0);
    EXPECT_DOUBLE_EQ(component_.GetJulianDate(), 2299149.5);
    component_.DoEpochJulian(2000, 1, 1.5);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2451558.0);
    component_.DoEpochGregorian(333, 1, 27.5);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 1842712.0);
}

TEST_F(DateToJulianTest, TimePointCountsTheReformYearShort) {
    // The day itself is counted: January to September have 273 days, plus 5 makes 278. The year
    // 1582 is divided by 355 because ten of its dates were dropped.
    EXPECT_DOUBLE_EQ(component_.FindTimePoint(1582, 10, 5.0), 1582.0 + 278.0 / 355.0);
    EXPECT_DOUBLE_EQ(component_.FindTimePoint(2016, 3, 1.0), 2016.0 + 61.0 / 366.0);
    // The twelve real months add 365 days and the day adds 1, which gives 366 / 365.
    EXPECT_DOUBLE_EQ(component_.FindTimePoint(2015, 14, 1.0), 2015.0 + 366.0 / 365.0)
        << "a month above 12 adds nothing";
}

TEST_F(DateToJulianTest, LocalDateToJulianDayAddsTheZoneAndChangesNothing) {
    component_.SetTimeZone(5);
    const double moment = component_.GetJulianDate();
    // The zone is the number of hours added to local time to reach universal time, so a positive
    // zone lies west of Greenwich and 5 adds 5/24 of a day.
    EXPECT_NEAR(component_.LMTDateToJD(2016, 2, 24.0), 2457442.5 + 5.0 / 24.0, 1e-9);
    EXPECT_DOUBLE_EQ(component_.GetJulianDate(), moment);
}

struct BackRow {
    const char* source;
    double julianDay;
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    const char* time;  // empty when the example gives none
};

class JulianToDateTest : public ComponentTest {};

TEST_F(JulianToDateTest, WorkedExamplesWithZoneZero) {
    const BackRow rows[] = {
        {"worked example, 2436116.31", 2436116.31, 1957, 10, 4, "7:26:24 PM"},
        {"worked example, 1842713.0", 1842713.0, 333, 1, 27, "12:00:00 PM"},
        {"worked example, 1507900.13", 1507900.13, -584, 5, 28, ""},
        {"worked example, 0.0", 0.0, -4712, 1, 1, "12:00:00 PM"},
    };  // the reform rows are the calendar core's (tests/calendar/julian_day_test.cpp)
    for (const BackRow& row : rows) {
        SCOPED_TRACE(row.source);
        // Julian days begin at noon, so the time of day is the fraction plus one half. For
        // 2436116.31 that is 0.81 of a day, or 19.44 hours, shown as 7:26:24 PM.
        component_.SetJulianDate(row.julianDay);
        EXPECT_EQ(component_.GetLocalYear(), row.year);
        EXPECT_EQ(component_.GetLocalMonth(), row.month);
        EXPECT_EQ(component_.GetLocalDay(), row.day);
        EXPECT_EQ(component_.GetUTYear(), row.year);
        EXPECT_EQ(component_.GetUTMonth(), row.month);
        EXPECT_EQ(component_.GetUTDay(), row.day);
        if (*row.time != '\0') {
            EXPECT_EQ(component_.GetTimeLMT(), row.time);
            EXPECT_EQ(component_.GetTimeGMT(), row.time);
        }
    }
}

TEST_F(JulianToDateTest, ZoneMovesOnlyTheLocalDateAndTime) {
    component_.SetTimeZone(5);
    component_.SetJulianDate(2457442.81512369);
    EXPECT_EQ(component_.GetUTYear(), 2016);
    EXPECT_EQ(component_.GetUTMonth(), 2);
    EXPECT_EQ(component_.GetUTDay(), 24);
    // Seconds are cut off, not rounded: 0.31512369 of a day is 7 h 33 min 46.69 s, and the text
    // says 46.
    EXPECT_EQ(component_.GetTimeGMT(), "7:33:46 AM");
    EXPECT_EQ(component_.GetTimeLMT(), "2:33:46 AM");
    EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
}

TEST_F(JulianToDateTest, LocalDateTextFollowsTheDateOrder) {
    const struct {
        // 0 puts the month first, 1 the day first and 2 the year first. Numbers are written
        // without leading zeros, and a year before 0 keeps its minus sign in whichever place it
        // stands.
        std::uint8_t style;
        double julianDay;
        const char* text;
    } rows[] = {
        {0, 2457442.81512369, "2/24/2016"}, {1, 2457442.81512369, "24/2/2016"},
        {2, 2457442.81512369, "2016/2/24"}, {2, 1507900.13, "-584/5/28"},
        {0, 1507900.13, "5/28/-584"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        SetDateStyle(calendar::DateStyle{row.style});
        component_.SetJulianDate(row.julianDay);
        EXPECT_EQ(component_.GetLocalDate(), row.text);
    }
}

TEST_F(JulianToDateTest, MovingTheMomentKeepsOrShiftsTheTimeOfDay) {
    component_.SetJulianDate(2457442.81512369);
    component_.IncJulianDate(1);
    EXPECT_EQ(component_.GetLocalDate(), "2/25/2016");
    EXPECT_EQ(component_.GetTimeLMT(), "7:33:46 AM");
    // Starts again from the first moment, so the half day is not taken from the result of the
    // whole-day step. Half a day before 7:33:46 AM crosses midnight into the 23rd.
    component_.SetJulianDate(2457442.81512369);
    component_.DecJulianDate(0.5);
    EXPECT_EQ(component_.GetLocalDate(), "2/23/2016");
    EXPECT_EQ(component_.GetTimeLMT(), "7:33:46 PM");
    EXPECT_EQ(component_.GetUTDay(), 23);
}

TEST_F(JulianToDateTest, JulianDaysWithoutACalendarDateAreRefused) {
    component_.SetJulianDate(2457442.81512369);
    // 1e12 is finite, but that many days make about 2.74 billion years, more than a signed 32-bit
    // year can hold. The values of 1e300 are refused for the same kind of reason, long before a
    // double overflows.
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e300,
                             -1e300,
                             1e12};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_THROW(component_.SetJulianDate(value), EDateOutOfRange);
        EXPECT_THROW(component_.IncJulianDate(value), EDateOutOfRange);
        // Subtracting the negated value is the same sum as IncJulianDate makes, so both directions
        // meet the same limit.
        EXPECT_THROW(component_.DecJulianDate(-value), EDateOutOfRange);
        // The number and the texts derived from it are both checked, since a refusal that came too
        // late could leave them out of step.
        EXPECT_DOUBLE_EQ(component_.GetJulianDate(), 2457442.81512369);
        EXPECT_EQ(component_.GetLocalDate(), "2/24/2016");
        EXPECT_EQ(component_.GetUTYear(), 2016);
    }
    // The loop has already shown that 1e300 throws, so this block is there for the message.
    try {
        component_.SetJulianDate(1e300);
    } catch (const EDateOutOfRange& error) {
        EXPECT_STREQ(error.what(), "This Julian day cannot be converted to a calendar date");
    }
}

TEST_F(JulianToDateTest, FarButConvertibleJulianDaysAreAccepted) {
    // 7.8e11 days are about 2.136 billion years, just inside the 32-bit limit of 2147483647. The
    // value -0.75 falls before noon on the first day, where the Julian day is already negative.
    for (const double value : {-1e9, -0.75, 1e11, 7.8e11}) {
        SCOPED_TRACE(value);
        EXPECT_NO_THROW(component_.SetJulianDate(value));
        EXPECT_DOUBLE_EQ(component_.GetJulianDate(), value);
        EXPECT_NE(component_.GetUTYear(), 2016) << "the dates follow the moment";
    }
}

class DayOfWeekTest : public ComponentTest {};

TEST_F(DayOfWeekTest, WorkedExamples) {
    const struct {
        double julianDay;
        const char* name;
    } rows[] = {
        {2434923.5, "Wednesday"},                                                   // 1954 June 30
        {2457442.81512369, "Wednesday"}, {0.0, "Monday"}, {2299159.5, "Thursday"},  // 1582-10-04
        {2299160.5, "Friday"},                                                      // 1582-10-15
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.julianDay);
        component_.SetJulianDate(row.julianDay);
        EXPECT_EQ(component_.GetDayOfWeek(), row.name);
    }
}

TEST_F(DayOfWeekTest, ZoneSetsTheLocalWeekday) {
    component_.SetJulianDate(2457443.6);  // 2016-02-25 02:24 universal time
    EXPECT_EQ(component_.GetDayOfWeek(), "Thursday");
    component_.SetTimeZone(5);
    // Five hours before 02:24 on Thursday is 21:24 on Wednesday, so the same moment has another
    // local weekday.
    EXPECT_EQ(component_.GetDayOfWeek(), "Wednesday");
}

// Before Julian day 0 the weekday is counted from the whole day below the moment, as after it.
TEST_F(DayOfWeekTest, MomentsBeforeTheEpochHaveTheirWeekday) {
    const struct {
        double julianDay;
        const char* name;
    } rows[] = {{-1.0, "Sunday"}, {-3.0, "Friday"}, {-7.0, "Monday"}, {-206264.07373, "Saturday"}};
    // Adding one half to -206264.07373 gives -206263.57, and the whole number below is -206264, a
    // Saturday. Cutting towards zero would give -206263 and a Sunday.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.julianDay);
        component_.SetJulianDate(row.julianDay);
        EXPECT_EQ(component_.GetDayOfWeek(), row.name);
    }
}

TEST_F(DayOfWeekTest, ReformDaysFollowEachOther) {
    component_.SetLDateTime(1582, 10, 4, "12:00:00 PM");
    EXPECT_EQ(component_.GetDayOfWeek(), "Thursday");
    // One is added to the day count, not to the day of the month. The dates 5 to 14 October 1582
    // do not exist, so the day after the 4th is the 15th and the week runs on.
    component_.IncJulianDate(1);
    EXPECT_EQ(component_.GetLocalDate(), "10/15/1582");
    EXPECT_EQ(component_.GetDayOfWeek(), "Friday");
}

TEST(LeapYear, GregorianRuleForEveryYear) {
    const struct {
        std::int32_t year;
        bool leap;
    } rows[] = {{1900, false}, {2000, true}, {1500, false}, {-4, true},
                {-100, false}, {-400, true}, {2016, true},  {2015, false}};
    // The rule also holds for years before the reform: 1500 is not leap here, although the Julian
    // calendar made it so. Years are numbered through 0, so -4 and -400 are plain multiples and
    // count as leap.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(calendar::IsLeapYear(row.year), row.leap);
    }
}

TEST_F(DateToJulianTest, LeapYearAndMonthLengthOfTheLocalDate) {
    component_.SetJulianDate(2457442.81512369);
    EXPECT_TRUE(component_.LeapYear());
    EXPECT_FALSE(component_.LeapYear(1900));
    EXPECT_EQ(component_.DaysInMonth(), 29);
    // DaysInMonth must follow the changed year; the held day, 24 February, exists in both years,
    // so the month stays the same.
    component_.SetLocalYear(2015);
    EXPECT_EQ(component_.DaysInMonth(), 28);
    // A month outside 1 to 12 has length 0 and raises nothing, so a caller has to check the month
    // itself.
    EXPECT_EQ(calendar::MonthLength(13, false), 0);
    EXPECT_EQ(calendar::MonthLength(0, true), 0);
}

TEST_F(DateToJulianTest, DayNumberWorkedExamples) {
    const struct {
        std::int32_t year, month, day, number;
    } rows[] = {{1978, 11, 14, 318}, {1988, 4, 22, 113}, {2016, 12, 31, 366},
                {2015, 12, 31, 365}, {2016, 3, 1, 61},   {2015, 1, 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        // The number counts from 1 on 1 January and includes the day given: 22 April 1988 is 31 +
        // 29 + 31 + 22 = 113.
        EXPECT_EQ(component_.FindDayNumber(row.year, row.month, row.day), row.number);
    }
}

TEST_F(DateToJulianTest, DayNumberBeyondThirtyTwoBitsIsRefused) {
    // The year and the day are ordinary, so the month alone must cause the refusal, at either end
    // of its type.
    EXPECT_THROW(component_.FindDayNumber(2016, INT32_MAX, 1), EDateOutOfRange);
    EXPECT_THROW(component_.FindDayNumber(2016, INT32_MIN, 1), EDateOutOfRange);
}

}  // namespace
}  // namespace kalvero::astro
