// The calendar core: Julian days of dates and back, by the calendar in force, for every year
// that fits 32 bits.
#include "calendar/julian_day.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "calendar/calendar_names.h"
#include "calendar/date.h"
#include "calendar/date_style.h"
#include "calendar/supported_range.h"

namespace kalvero::calendar {
namespace {

// The two ends of the year range appear in the tables below, so arithmetic on years there has to
// be wider than 32 bits.
constexpr std::int32_t kMaxYear = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinYear = std::numeric_limits<std::int32_t>::min();

// Julian days of dates, each read both by the calendar core and by the calendar date class.
struct DateToJulianRow {
    const char* source;
    std::int32_t year;
    std::int32_t month;
    // Carries the time as a fraction counted from midnight: 24.75 is 18:00 on the 24th.
    double day;
    // Julian days begin at noon, so a date at midnight ends in .5.
    double julianDay;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it a failing row would be printed as raw bytes.
void PrintTo(const DateToJulianRow& row, std::ostream* os) {
    *os << row.source;
}

// With the prefix used below, the parameterized suite is registered as Rows/DateToJulianDay. The
// plain test further down that uses the same name therefore belongs to a different suite.
class DateToJulianDay : public testing::TestWithParam<DateToJulianRow> {};

TEST_P(DateToJulianDay, ByTheCoreAndByTheDateClass) {
    const DateToJulianRow& row = GetParam();
    EXPECT_DOUBLE_EQ(CalendarDay(row.year, row.month, row.day), row.julianDay);
    TDate date;
    date.DateToJulian(row.year, row.month, row.day);
    EXPECT_DOUBLE_EQ(date.ReturnJulianDate(), row.julianDay);
}

// The formula is chosen by the whole date, not by the size of the result. 4.99 October 1582 gives
// 2299160.49, while 5 October drops back to 2299150.5, ten days before the 15th. For this reason 4
// and 14 October share the value 2299159.5. Year 0 is a leap year: 1 January of year 1 lies 366
// days after 1 January of year 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, DateToJulianDay,
    testing::Values(
        DateToJulianRow{"midnight of a Gregorian date", 2016, 2, 24.0, 2457442.5},
        DateToJulianRow{"noon of J2000", 2000, 1, 1.5, 2451545.0},
        DateToJulianRow{"evening of a Gregorian date", 1957, 10, 4.81, 2436116.31},
        DateToJulianRow{"Julian-calendar date", 333, 1, 27.5, 1842713.0},
        DateToJulianRow{"epoch", -4712, 1, 1.5, 0.0},
        DateToJulianRow{"year 1", 1, 1, 1.0, 1721423.5},
        DateToJulianRow{"year 0", 0, 1, 1.0, 1721057.5},
        DateToJulianRow{"fraction of a day is kept", 2016, 2, 24.75, 2457443.25},
        // The reform: Julian formula up to the last instant of 4 October 1582, Gregorian from
        // 5 October on, the ten missing days included.
        DateToJulianRow{"reform, last Julian day", 1582, 10, 4.0, 2299159.5},
        DateToJulianRow{"reform, end of 4 October stays Julian", 1582, 10, 4.99, 2299160.49},
        DateToJulianRow{"reform, first Gregorian day", 1582, 10, 15.0, 2299160.5},
        DateToJulianRow{"reform, missing 5 October by the Gregorian formula", 1582, 10, 5.0,
                        2299150.5},
        DateToJulianRow{"reform, January of the reform year", 1582, 1, 10.0, 2298892.5},
        DateToJulianRow{"reform, November of the reform year", 1582, 11, 1.0, 2299177.5},
        DateToJulianRow{"reform, missing 14 October by the Gregorian formula", 1582, 10, 14.0,
                        2299159.5},
        // Before -4716 the shifted year is negative: rounding down, not truncation.
        DateToJulianRow{"five years before the epoch", -4717, 1, 1.5, -1826.0},
        DateToJulianRow{"the day before the epoch", -4713, 12, 31.5, -1.0},
        DateToJulianRow{"leap day of -4716", -4716, 2, 29.5, -1402.0},
        DateToJulianRow{"year -9999", -9999, 1, 1.0, -1931076.5},
        DateToJulianRow{"largest year", kMaxYear, 12, 31.0, 784354017363.5},
        DateToJulianRow{"smallest year", kMinYear, 1, 1.0, -784366681374.5}));

// Dates of Julian days; the calendar date class gives the same with the fraction in the day.
struct JulianToDateRow {
    const char* source;
    double julianDay;
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    // A fraction of a day since midnight, kept apart from the whole day.
    double timeOfDay;
};

void PrintTo(const JulianToDateRow& row, std::ostream* os) {
    *os << row.source;
}

class JulianDayToDate : public testing::TestWithParam<JulianToDateRow> {};

TEST_P(JulianDayToDate, ByTheCoreAndByTheDateClass) {
    const JulianToDateRow& row = GetParam();
    const auto date = DateOfJulianDay(row.julianDay, 0.0);
    // The lines below read through the optional, so an empty one has to end the test here.
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->year, row.year);
    EXPECT_EQ(date->month, row.month);
    EXPECT_EQ(date->day, row.day);
    EXPECT_NEAR(static_cast<double>(date->timeOfDay), row.timeOfDay, 1e-6);
    TDate held;
    held.JulianToDate(row.julianDay);
    EXPECT_EQ(held.ReturnYear(), row.year);
    EXPECT_EQ(held.ReturnMonth(), row.month);
    // For the row just before midnight the time is so close to 1 that 30 plus the fraction rounds
    // to 31 in a double. The whole day must still read 30.
    EXPECT_EQ(held.ReturnIntDay(), row.day);
    EXPECT_NEAR(held.ReturnDay(), row.day + row.timeOfDay, 1e-4);
}

// Adding 0.5 moves the start of the day to midnight; the whole part, rounded down, selects the
// date and the rest is the time. For -0.75 the sum is -0.25, so the day is -1 with 0.75 left:
// 18:00 on 31 December -4713. Truncating toward zero would give day 0 and a negative time. Day
// 2299150.5 is nine days before 4 October 1582 and so reads as 25 September.
INSTANTIATE_TEST_SUITE_P(
    Rows, JulianDayToDate,
    testing::Values(
        JulianToDateRow{"reform, first Gregorian day", 2299160.5, 1582, 10, 15, 0.0},
        JulianToDateRow{"reform, last Julian day", 2299159.5, 1582, 10, 4, 0.0},
        JulianToDateRow{"reform, missing dates come back Julian", 2299150.5, 1582, 9, 25, 0.0},
        JulianToDateRow{"epoch", 0.0, -4712, 1, 1, 0.5},
        JulianToDateRow{"start of the epoch's day", -0.5, -4712, 1, 1, 0.0},
        JulianToDateRow{"evening", 2457443.25, 2016, 2, 24, 0.75},
        JulianToDateRow{"evening of 1957", 2436116.31, 1957, 10, 4, 0.81},
        JulianToDateRow{"Julian-calendar year", 1507900.13, -584, 5, 28, 0.63},
        JulianToDateRow{"year 0 is a leap year", 1721116.5, 0, 2, 29, 0.0},
        // Below -0.5 the day is rounded down and the time counted forward from midnight.
        JulianToDateRow{"noon before the epoch", -1.0, -4713, 12, 31, 0.5},
        JulianToDateRow{"evening before the epoch", -0.75, -4713, 12, 31, 0.75},
        JulianToDateRow{"far before the epoch", -206264.07373, -5277, 4, 13, 0.42627},
        // Four units in the last place before midnight: still the day before.
        JulianToDateRow{"just before midnight", -1.5000000000000009, -4713, 12, 30, 1.0},
        JulianToDateRow{"year -9999", -1931076.5, -9999, 1, 1, 0.0},
        JulianToDateRow{"largest year", 784354017363.5, kMaxYear, 12, 31, 0.0},
        JulianToDateRow{"smallest year", -784366681374.5, kMinYear, 1, 1, 0.0}));

TEST(JulianDayToDate, DaysWhoseYearDoesNotFitHaveNoDate) {
    // The first value is midnight just after the last day of the largest year. The second is noon
    // of the day before the smallest year begins. Both need a year one step outside 32 bits.
    for (const double julianDay :
         {784354017364.5, -784366681375.0, 1e15, -1e300, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(julianDay);
        EXPECT_FALSE(DateOfJulianDay(julianDay, 0.0).has_value());
    }
}

// A zone is applied to the Julian day of the local date, which is read by the calendar in
// force on that local date: 23:30 on 4 October 1582, one hour west, is 5 October by the
// universal clock, a Julian-calendar day then.
TEST(DateToJulianDay, AZoneIsAddedAfterTheCalendarIsChosen) {
    // The local date gives 2299159.5 + 0.979167 = 2299160.479167, and the zone adds 0.041667.
    // Choosing the calendar after adding the zone would see 5 October, take the Gregorian formula
    // and land ten days too early.
    EXPECT_NEAR(CalendarDay(1582, 10, 4.0L + 23.5L / 24.0L, 1.0L / 24.0L), 2299160.520833333, 1e-8);
    EXPECT_NEAR(CalendarDay(2016, 2, 24.5L, 5.0L / 24.0L), 2457443.0 + 5.0 / 24.0, 1e-8);
}

// The days of the calendar in force, written out independently: every fourth year a leap year
// up to 1582, the Gregorian rule after, and 4 October 1582 followed by 15 October.
bool OracleLeapYear(std::int32_t year) {
    // Including 1582 is harmless: it is not divisible by 4, so both rules agree on it. The
    // remainder test also holds for negative years, since a multiple of 4 leaves 0 with either
    // sign.
    if (year <= 1582) {
        return year % 4 == 0;
    }
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// October 1582 keeps its 31 days here; the walk below makes the jump itself.
std::int32_t OracleMonthLength(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && OracleLeapYear(year) ? 29 : kDays[month - 1];
}

// Every day from 1 January -9999 to 31 December 9999: consecutive Julian days, a date that
// comes back unchanged at midnight and in the evening, and weekdays that run on without a gap.
// 1 January -4712 is Julian day 0 at noon, a Monday; 1 January 2000 is 2451545 at noon.
TEST(EveryDay, RoundTripsAndWeekdaysFromMinus9999To9999) {
    // Goes up by exactly 1 per existing day and is never taken from the code under test, so an
    // error cannot carry over into later expectations.
    double expected = -1931076.5;  // 1 January -9999 at midnight
    int weekday = 1;               // a Monday
    int failures = 0;
    // The limit is checked between years only, so the year in which the fifth failure occurs is
    // still walked to its end.
    for (std::int32_t year = -9999; year <= 9999 && failures < 5; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            const std::int32_t length = OracleMonthLength(year, month);
            for (std::int32_t day = 1; day <= length; ++day) {
                // The day number jumps but the expected Julian day and the weekday do not, which
                // makes 15 October the direct successor of the 4th.
                if (year == 1582 && month == 10 && day == 5) {
                    day = 15;
                }
                const double julianDay = CalendarDay(year, month, day);
                // Adding 0.75 to midnight gives 18:00 of the same day. Both parts are exact in
                // binary, so the time can be compared for equality.
                const auto back = DateOfJulianDay(julianDay + 0.75, 0.0);
                // The shift by one and a half puts Sunday at 0: midnight of the epoch's day is
                // -0.5, and -0.5 + 1.5 = 1 is Monday.
                const auto named = WeekdayNumber(static_cast<long double>(julianDay) + 1.5L);
                // The test for a value must come before the reads through back, because evaluation
                // stops at the first false term.
                const bool right = julianDay == expected && back && back->year == year &&
                                   back->month == month && back->day == day &&
                                   back->timeOfDay == 0.75L && named == weekday &&
                                   DateExists(year, month, day);
                // The counter rises only for a wrong day, and at most five messages are printed,
                // so a systematic error does not flood the log with millions of lines.
                if (!right && failures++ < 5) {
                    ADD_FAILURE() << year << "-" << month << "-" << day << " gave " << julianDay
                                  << ", expected " << expected;
                }
                if (year == -4712 && month == 1 && day == 1) {
                    EXPECT_EQ(julianDay, -0.5);
                    EXPECT_EQ(weekday, 1);
                }
                if (year == 2000 && month == 1 && day == 1) {
                    EXPECT_EQ(julianDay, 2451544.5);
                }
                expected += 1.0;
                weekday = (weekday + 1) % 7;
            }
        }
    }
    // A last check on the length of the walk: 7304561 days from the starting value.
    EXPECT_EQ(expected, 5373484.5) << "1 January 10000 follows the walk";
}

TEST(DateExists, TheCalendarInForce) {
    // Both ends of the gap are listed with their neighbours. 1500 and 1900 separate the two leap
    // rules, and the negative years show that the count includes a year 0, so -4712 is a leap year
    // and -4713 is not.
    const struct {
        std::int32_t year, month, day;
        bool exists;
    } rows[] = {
        {1582, 10, 4, true},     {1582, 10, 5, false},  {1582, 10, 14, false},
        {1582, 10, 15, true},    {1500, 2, 29, true},   {1900, 2, 29, false},
        {2000, 2, 29, true},     {-4713, 2, 29, false}, {-4712, 2, 29, true},
        {-1, 2, 29, false},      {2016, 4, 31, false},  {2016, 13, 1, false},
        {2016, 0, 1, false},     {2016, 1, 0, false},   {kMaxYear, 12, 31, true},
        {kMinYear, 2, 29, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + "-" + std::to_string(row.month) + "-" +
                     std::to_string(row.day));
        EXPECT_EQ(DateExists(row.year, row.month, row.day), row.exists);
    }
}

TEST(LeapYears, TheRuleForEveryYearAndTheRuleInForce) {
    // The two columns differ for 1500 and -100, century years before the reform: leap years in the
    // calendar then in force, but not by the Gregorian rule. The smallest year is divisible by 4
    // but not by 100, so both rules accept it.
    const struct {
        std::int32_t year;
        bool gregorianRule;
        bool inForce;
    } rows[] = {{1900, false, false}, {2000, true, true},     {1500, false, true},
                {1582, false, false}, {1600, true, true},     {-4, true, true},
                {-100, false, true},  {-400, true, true},     {-1, false, false},
                {2015, false, false}, {kMinYear, true, true}, {kMaxYear, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(IsLeapYear(row.year), row.gregorianRule);
        EXPECT_EQ(IsLeapYearInForce(row.year), row.inForce);
        EXPECT_EQ(DaysInMonthInForce(row.year, 2), row.inForce ? 29 : 28);
    }
    // A month number outside 1 to 12 has length 0, with either value of the flag.
    EXPECT_EQ(MonthLength(13, false), 0);
    EXPECT_EQ(MonthLength(0, true), 0);
}

TEST(Weekdays, NamedFromTheWholeDayBelow) {
    // The value is rounded down and then taken modulo 7 into 0 to 6. For -1.5 that is -2, which
    // counts as 5, a Friday. The C++ remainder alone would be -2, and truncation would give -1, a
    // Saturday.
    const struct {
        long double shifted;  // a Julian day plus one and a half
        const char* name;
    } rows[] = {{2434923.5L + 1.5L, "Wednesday"},
                {1.5L, "Monday"},
                {0.5L, "Sunday"},
                {-3.0L + 1.5L, "Friday"},
                {-7.0L, "Sunday"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto weekday = WeekdayNumber(row.shifted);
        ASSERT_TRUE(weekday.has_value());
        EXPECT_EQ(WeekdayName(*weekday), row.name);
    }
    EXPECT_FALSE(WeekdayNumber(std::numeric_limits<long double>::infinity()).has_value());
    // 1e19 is finite but larger than a signed 64-bit integer can hold, about 9.2e18, so it has no
    // weekday either.
    EXPECT_FALSE(WeekdayNumber(1e19L).has_value());
}

TEST(Names, MonthsAndWeekdays) {
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(10), "October");
    EXPECT_EQ(MonthName(12), "December");
    // Months count from 1 and weekdays from 0, so 0 is refused here but names Sunday below.
    EXPECT_THROW(MonthName(0), std::out_of_range);
    EXPECT_THROW(MonthName(13), std::out_of_range);
    EXPECT_EQ(WeekdayName(0), "Sunday");
    EXPECT_EQ(WeekdayName(6), "Saturday");
    EXPECT_THROW(WeekdayName(7), std::out_of_range);
}

TEST(DateStyles, TheDateInEachOrder) {
    // Numbers are written without leading zeros, and a negative year keeps its sign. A value
    // outside the enumeration falls back to the American order in both functions.
    const struct {
        DateStyle style;
        std::int32_t year;
        const char* text;
        const char* shortDateFormat;
    } rows[] = {{DateStyle::American, 2016, "2/24/2016", "m/d/yyyy"},
                {DateStyle::European, 2016, "24/2/2016", "d/m/yyyy"},
                {DateStyle::Scientific, 2016, "2016/2/24", "yyyy/m/d"},
                {DateStyle::Scientific, -584, "-584/2/24", "yyyy/m/d"},
                {static_cast<DateStyle>(7), 2016, "2/24/2016", "m/d/yyyy"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatDate(row.year, 2, 24, row.style), row.text);
        EXPECT_STREQ(ShortDateFormat(row.style), row.shortDateFormat);
    }
    for (const DateStyle style :
         {DateStyle::American, DateStyle::European, DateStyle::Scientific}) {
        // Names and styles must stay inverse to each other, so a changed name has to be changed in
        // both directions.
        EXPECT_EQ(DateStyleNamed(DateStyleName(style)), style);
    }
    EXPECT_EQ(DateStyleName(DateStyle::European), "european");
    // The lookup distinguishes upper and lower case: "european" is found, "European" is not.
    EXPECT_FALSE(DateStyleNamed("European").has_value());
    EXPECT_FALSE(DateStyleNamed("iso").has_value());
}

TEST(SupportedRange, ItsJulianDaysAreThoseOfItsYears) {
    // The supported days form a half-open range, from midnight of 1 January -4712, which is -0.5,
    // up to but excluding midnight of 1 January 10000, which is 5373484.5. The constants are
    // compared exactly with the calendar's own results, so neither can be changed alone.
    EXPECT_EQ(CalendarDay(kFirstSupportedYear, 1, 1.0), kFirstSupportedJulianDay);
    EXPECT_EQ(CalendarDay(kLastSupportedYear + 1, 1, 1.0), kEndOfSupportedJulianDays);
    EXPECT_TRUE(IsSupportedJulianDay(kFirstSupportedJulianDay));
    EXPECT_FALSE(IsSupportedJulianDay(kEndOfSupportedJulianDays));
    EXPECT_FALSE(IsSupportedJulianDay(-0.50001));
    // Comparisons with NaN are false, so a check written as "not below and not above" would let it
    // through.
    EXPECT_FALSE(IsSupportedJulianDay(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(IsSupportedYear(-4712));
    EXPECT_FALSE(IsSupportedYear(-4713));
    EXPECT_FALSE(IsSupportedYear(10000));
}

}  // namespace
}  // namespace kalvero::calendar
