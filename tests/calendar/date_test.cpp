/*
 * Exercises the date class, which holds a calendar date and a Julian day as two separate values.
 * Each conversion reads its argument and writes only the other side, so a round trip has to pass
 * the stored result on explicitly. Further tests cover month lengths, leap years, and arguments
 * too large for the stored types.
 */
#include "calendar/date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace kalvero::calendar {
namespace {

// The Julian days and dates of worked examples, the reform among them, are one table with the
// calendar core's (julian_day_test.cpp), read through this class as well.

TEST(TDateTest, ReturnIntDayOfAnyStoredDayIsDefined) {
    // SetDate stores the day unchecked. Converting a NaN or an out-of-range double to an integer
    // is undefined in C++, so the reading must give 0 for NaN and the nearest 32-bit limit
    // otherwise.
    TDate date;
    date.SetDate(2016, 2, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(date.ReturnIntDay(), 0);
    date.SetDate(2016, 2, 1e300);
    EXPECT_EQ(date.ReturnIntDay(), std::numeric_limits<std::int32_t>::max());
    date.SetDate(2016, 2, -1e300);
    EXPECT_EQ(date.ReturnIntDay(), std::numeric_limits<std::int32_t>::min());
}

TEST(TDateTest, LeapYearsFollowTheGregorianRuleForEveryYear) {
    EXPECT_FALSE(TDate::LeapYear(1900));
    EXPECT_TRUE(TDate::LeapYear(2000));
    // 1500 had a leap day in the calendar then in force, but this function applies the Gregorian
    // rule to the past as well.
    EXPECT_FALSE(TDate::LeapYear(1500));
    EXPECT_TRUE(TDate::LeapYear(-4));
    EXPECT_FALSE(TDate::LeapYear(-100));
    EXPECT_TRUE(TDate::LeapYear(-400));
}

TEST(TDateTest, MonthLengthsUseTheStoredYear) {
    TDate date;
    date.SetDate(2016, 2, 1.0);
    EXPECT_EQ(date.ReturnDaysInMonth(2), 29);
    EXPECT_EQ(date.DaysInMonth(), 29);
    // Month numbers outside 1 to 12 give 0 rather than an error.
    EXPECT_EQ(date.ReturnDaysInMonth(13), 0);
    EXPECT_EQ(date.ReturnDaysInMonth(0), 0);
    date.SetDate(1900, 4, 1.0);
    EXPECT_EQ(date.ReturnDaysInMonth(2), 28);
    EXPECT_EQ(date.DaysInMonth(), 30);
}

TEST(TDateTest, ConversionsInOneDirectionLeaveTheOtherAlone) {
    TDate date;
    date.DateToJulian(2016, 2, 24.0);
    // Julian day 0 changes the stored date to the year -4712 but not the stored Julian day. The
    // next conversion sets a new Julian day and leaves that year standing.
    date.JulianToDate(0.0);
    EXPECT_DOUBLE_EQ(date.ReturnJulianDate(), 2457442.5);
    date.DateToJulian(2000, 1, 1.5);
    EXPECT_EQ(date.ReturnYear(), -4712);
}

// Every existing date from -4712 comes back unchanged: Julian calendar up to 4 October 1582
// (29 February in every fourth year), Gregorian from 15 October 1582.
TEST(TDateTest, RoundTripOfEveryFirstAndLastDayOfTheMonth) {
    TDate date;
    for (std::int32_t year = -4712; year <= 3000; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            // October 1582 counts as Gregorian here because its walk starts on the 15th.
            const bool julian = year < 1582 || (year == 1582 && month < 10);
            const bool leap = julian ? year % 4 == 0 : TDate::LeapYear(year);
            constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const int last = month == 2 && leap ? 29 : kDays[month - 1];
            const int first = year == 1582 && month == 10 ? 15 : 1;
            // The first day is tried at midnight and the last at 18:00, where a slip in rounding
            // would push the date into the next month.
            for (const double day : {first + 0.0, last + 0.75}) {
                date.DateToJulian(year, month, day);
                date.JulianToDate(date.ReturnJulianDate());
                ASSERT_EQ(date.ReturnYear(), year) << year << "-" << month << "-" << day;
                ASSERT_EQ(date.ReturnMonth(), month) << year << "-" << month << "-" << day;
                ASSERT_NEAR(date.ReturnDay(), day, 1e-6) << year << "-" << month << "-" << day;
            }
        }
    }
}

TEST(TDateTest, JulianDaysWhoseYearCannotBeHeldLeaveTheDate) {
    TDate date;
    date.JulianToDate(2457442.5);
    // 1e15 days are about 2.7e12 years, far beyond a 32-bit year. The previous date must survive
    // whole, not in part.
    for (const double julianDay : {std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(), 1e15, -1e15}) {
        date.JulianToDate(julianDay);
        EXPECT_EQ(date.ReturnYear(), 2016) << julianDay;
        EXPECT_EQ(date.ReturnMonth(), 2) << julianDay;
        EXPECT_DOUBLE_EQ(date.ReturnDay(), 24.0) << julianDay;
    }
}

TEST(TDateTest, ExtremeArgumentsAreComputedWithoutOverflow) {
    TDate date;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Stepping a month or year past these limits in 32 bits would be signed overflow, which is
    // undefined. Only a finite result is required.
    date.DateToJulian(kMin, kMin, 1.0);
    EXPECT_TRUE(std::isfinite(date.ReturnJulianDate()));
    date.DateToJulian(kMax, kMax, 1.0);
    EXPECT_TRUE(std::isfinite(date.ReturnJulianDate()));
}

}  // namespace
}  // namespace kalvero::calendar
