/*
 * Checks the yearly and monthly profections against birthdays counted separately by the oracle. A
 * BirthdayYears, built from a birth date and a fraction of the day, bounds the years of life;
 * YearAt or YearOfAge picks one as a YearSpan, and ProfectionAt turns that span, a start sign and
 * a moment into signs, lords and bounds. The span must hold the moment, so the year is found
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calendar/date.h"
#include "periods/active_periods.h"
#include "periods/birth_moment.h"
#include "timelords/life_oracle.h"
#include "timelords/life_years.h"
#include "timelords/profections.h"

namespace kalvero::timelords {
namespace {

// The domicile rulers from Aries, typed again from Ptolemy, Tetrabiblos I.17.
const char* const kRulers[12] = {"Mars",  "Venus", "Mercury", "Moon",   "Sun",    "Mercury",
                                 "Venus", "Mars",  "Jupiter", "Saturn", "Saturn", "Jupiter"};

struct ProfectionCase {
    const char* name;
    oracle::Birth birth;
    int startSign;
    oracle::Birth at;  // the moment, as a date and time
};

class ProfectionTable : public ::testing::TestWithParam<ProfectionCase> {};

TEST_P(ProfectionTable, YearAndMonthAgreeWithCountedBirthdays) {
    const ProfectionCase& c = GetParam();
    const BirthdayYears years({c.birth.year, c.birth.month, c.birth.day},
                              (c.birth.hour * 60 + c.birth.minute) / 1440.0);
    const double birth = oracle::Birthday(c.birth, 0);
    const double moment = oracle::Birthday(c.at, 0);

    const int age = oracle::AgeAt(c.birth, moment);
    const double yearBegins = oracle::Birthday(c.birth, age);
    const double yearEnds = oracle::Birthday(c.birth, age + 1);
    // Floors the elapsed twelfths of the year, giving 0 to 11 because the moment lies before
    // yearEnds. For FirstYear about 106.4 of 365 days have passed: 12 * 106.4 / 365 is about 3.5,
    // so month 3, and from sign 4 the month falls in sign 7, ruled by Mars.
    const int month =
        static_cast<int>(std::floor(12.0 * (moment - yearBegins) / (yearEnds - yearBegins)));
    const int yearSign = (c.startSign + age) % 12;
    const int monthSign = (yearSign + month) % 12;

    const YearSpan year = YearAt(years, birth, moment);
    EXPECT_EQ(year.age, age);
    const Profection found = ProfectionAt(c.startSign, year, moment);
    EXPECT_EQ(found.year.sign, yearSign);
    EXPECT_EQ(LordName(found.year.lord), kRulers[yearSign]);
    EXPECT_NEAR(found.year.begins, yearBegins, 1e-6);
    EXPECT_NEAR(found.year.ends, yearEnds, 1e-6);
    EXPECT_EQ(found.monthIndex, month);
    EXPECT_EQ(found.month.sign, monthSign);
    EXPECT_EQ(LordName(found.month.lord), kRulers[monthSign]);
    const double monthLength = (yearEnds - yearBegins) / 12.0;
    EXPECT_NEAR(found.month.begins, yearBegins + month * monthLength, 1e-6);
    EXPECT_NEAR(found.month.ends, yearBegins + (month + 1) * monthLength, 1e-6);
}

// Two pairs straddle a boundary by one minute: age 12 turns 13 at 14:20 on 17 May 2003, and 22
// turns 23 at 06:00 on 1 March 2023 for the leap-day birth.
INSTANTIATE_TEST_SUITE_P(
    Births, ProfectionTable,
    ::testing::Values(
        ProfectionCase{"FirstYear", {1990, 5, 17, 14, 20}, 4, {1990, 9, 1, 0, 0}},
        ProfectionCase{"MinuteBeforeBirthday", {1990, 5, 17, 14, 20}, 4, {2003, 5, 17, 14, 19}},
        ProfectionCase{"AtBirthday", {1990, 5, 17, 14, 20}, 4, {2003, 5, 17, 14, 20}},
        ProfectionCase{"TwelveYearsComeRound", {1990, 5, 17, 14, 20}, 11, {2002, 6, 1, 0, 0}},
        ProfectionCase{"LastMonthOfAYear", {1961, 11, 3, 2, 5}, 9, {2024, 10, 30, 0, 0}},
        ProfectionCase{"LeapDayBirthInACommonYear", {2000, 2, 29, 6, 0}, 0, {2023, 3, 1, 5, 59}},
        ProfectionCase{"LeapDayBirthdayOnFirstMarch", {2000, 2, 29, 6, 0}, 0, {2023, 3, 1, 6, 0}},
        ProfectionCase{"LeapDayBirthInALeapYear", {2000, 2, 29, 6, 0}, 7, {2024, 2, 29, 6, 0}},
        ProfectionCase{"OldAge", {1905, 1, 1, 23, 59}, 2, {1999, 12, 31, 12, 0}}),
    [](const ::testing::TestParamInfo<ProfectionCase>& info) {
        return std::string(info.param.name);
    });

// Each month is asked for at the exact end of the one before, so a shared instant must belong to
// the month it opens. The comparisons are exact because ends rounded differently from the next
// beginning would leave a gap or an overlap.
TEST(Profections, MonthsAreTwelveEqualPartsWithoutGaps) {
    const BirthdayYears years({2016, 2, 24}, 0.25);
    const YearSpan year = YearOfAge(years, 3);
    double expectedStart = year.begins;
    for (int month = 0; month < 12; ++month) {
        const Profection found = ProfectionAt(5, year, expectedStart);
        EXPECT_EQ(found.monthIndex, month);
        EXPECT_EQ(found.month.begins, expectedStart);
        expectedStart = found.month.ends;
    }
    EXPECT_EQ(expectedStart, year.ends);
}

TEST(Profections, YearsStartAtTheListingsBirthAndCrossTheReform) {
    // A birth on 10 October 1580 (Julian calendar): 10 October 1582 was left out by the
    // reform, so that birthday is on 15 October; the next on 10 October 1583 (Gregorian).
    const periods::BirthDate date{1580, 10, 10};
    const BirthdayYears years(date, 0.5);
    calendar::TDate calendarDate;
    EXPECT_EQ(years.YearStart(0), periods::BirthJulianDay(calendarDate, date, 0.5));
    EXPECT_EQ(years.YearStart(1) - years.YearStart(0), 365.0);
    // The dropped dates shorten the year before this to 360 days: 359 from 10 October 1581 to 4
    // October 1582, then one to the 15th. The oracle can serve from here on, its calendar being
    // Gregorian throughout.
    EXPECT_EQ(years.YearStart(2), oracle::Moment(1582, 10, 15, 12, 0));
    EXPECT_EQ(years.YearStart(3), oracle::Moment(1583, 10, 10, 12, 0));
}

TEST(Profections, RefusesMomentsBeforeTheBirthOrBeyondTheSupportedYears) {
    const BirthdayYears years({2016, 2, 24}, 0.25);
    const double birth = years.YearStart(0);
    EXPECT_THROW(YearAt(years, birth, birth - 1.0 / 1440.0), periods::EMomentOutOfRange);
    EXPECT_THROW(YearAt(years, birth, 5373484.5), periods::EMomentOutOfRange);
    // NaN compares false with both bounds, so a check for only "too early or too late" would let
    // it through.
    EXPECT_THROW(YearAt(years, birth, std::nan("")), periods::EMomentOutOfRange);
    EXPECT_THROW(ProfectionAt(12, YearOfAge(years, 0), birth), std::invalid_argument);
    // A moment outside the given span is an argument error here, not the EMomentOutOfRange that
    // YearAt throws.
    EXPECT_THROW(ProfectionAt(0, YearOfAge(years, 0), birth - 1.0), std::invalid_argument);
}

}  // namespace
}  // namespace kalvero::timelords
