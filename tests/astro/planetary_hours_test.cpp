/*
 * Checks the planetary hour functions, which split day and night into twelve equal hours each and
 * name the planet ruling each one. Times are fractions of a day throughout. The worked cases
 * follow the whole path: decide between day and night, build the matching scale, find the hour,
 * measure the minutes on either side, then step from the first hour's ruler to the found hour's.
 * The functions hold no state, so what one finds has to be handed to the next. The other tests
 * take single stages to their limits: midnight, the ends of a scale and unknown names.
 */
#include "astro/planetary_hours.h"

#include <string>

#include <gtest/gtest.h>

namespace kalvero::astro {
namespace {

// Turns a clock time into a fraction of a day, so 9:30 is 34200 / 86400 = 0.3958. Midnight at the
// end of a day is 1.0, not 0.
constexpr double Clock(int hours, int minutes, double seconds = 0.0) {
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// Without Sun times, the moments tried below come out as night, and the night hours then span the
// whole day.
constexpr SunTimes kNoSunTimes{};
// The order is sunrise, sunset, previous sunset, next sunrise. Both halves last twelve hours, so
// each planetary hour is exactly one clock hour.
constexpr SunTimes kEquinoxDay{Clock(6, 0), Clock(18, 0), Clock(18, 0), Clock(6, 0)};

struct HourCase {
    const char* name;
    SunTimes sun;
    const char* weekday;
    double localTime;
    bool daytime;
    int hour;
    double begins;
    double ends;
    const char* planetOfTheDay;
    const char* ruler;
};

TEST(PlanetaryHour, ReproducesTheWorkedCases) {
    const HourCase cases[] = {
        {"no Sun times: Saturday 13:30 is night hour 7", kNoSunTimes, "Saturday", Clock(13, 30),
         false, 7, Clock(12, 0), Clock(14, 0), "Saturn", "Venus"},
        {"Sunday 09:30 is day hour 4", kEquinoxDay, "Sunday", Clock(9, 30), true, 4, Clock(9, 0),
         Clock(10, 0), "Sun", "Moon"},
        {"Sunday 02:30 is night hour 9", kEquinoxDay, "Sunday", Clock(2, 30), false, 9, Clock(2, 0),
         Clock(3, 0), "Saturn", "Moon"},
        {"exactly at sunrise: day hour 1", kEquinoxDay, "Monday", Clock(6, 0), true, 1, Clock(6, 0),
         Clock(7, 0), "Moon", "Moon"},
        {"exactly at sunset: night hour 1", kEquinoxDay, "Monday", Clock(18, 0), false, 1,
         Clock(18, 0), Clock(19, 0), "Moon", "Venus"},
        {"Friday 23:30, night hour 6", kEquinoxDay, "Friday", Clock(23, 30), false, 6, Clock(23, 0),
         1.0, "Venus", "Saturn"},
    };
    for (const HourCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The day or night decision is passed on to the later calls, which do not make it again.
        // The scale and the rulers must be asked with the same answer.
        const bool daytime = IsDaytime(c.sun, c.localTime);
        EXPECT_EQ(daytime, c.daytime);
        const HourScale scale =
            daytime ? DayHours(c.sun, c.localTime) : NightHours(c.sun, c.localTime);
        const auto found = FindHour(scale);
        // This has to stop the test, because the lines below dereference the result.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->hour, c.hour);
        const HourSpan span = ElapsedAndRemaining(found->begin, scale.length, c.localTime);
        EXPECT_NEAR(span.begins, c.begins, 1e-9);
        EXPECT_NEAR(span.ends, c.ends, 1e-9);
        EXPECT_EQ(PlanetOfTheDay(c.weekday, daytime, c.localTime, c.sun, false), c.planetOfTheDay);
        // Traced for Sunday 02:30: the night belongs to Saturday and its first hour to Mercury.
        // Seven steps lead back to Mercury at hour 8, so hour 9 is the Moon's.
        const auto ruler =
            HourRuler(FirstHourRuler(c.weekday, daytime, c.localTime, c.sun), found->hour);
        EXPECT_EQ(ruler, c.ruler);
    }
}

TEST(PlanetaryHour, NoSunTimesGiveTwoHourNightHoursFromMidnight) {
    const HourScale scale = NightHours(kNoSunTimes, Clock(13, 30));
    for (int i = 1; i <= kHoursPerHalfDay; ++i) {
        // Hour i is kept at index i - 1 and ends at i / 12, so the twelfth ends at 1.0.
        EXPECT_NEAR(scale.ends[static_cast<std::size_t>(i - 1)], i / 12.0, 1e-15);
    }
    // The seventh hour runs from 12:00 to 14:00. At 13:30 that is 90 minutes gone and 30 left, 120
    // together.
    const HourSpan span = ElapsedAndRemaining(0.5, 1.0 / 12.0, Clock(13, 30));
    EXPECT_EQ(CorrectedMinutesElapsed(span.elapsed), 90);
    EXPECT_EQ(CorrectedMinutesRemaining(span.remaining), 30);
}

TEST(PlanetaryHour, FindsNoHourOutsideTheScale) {
    struct Case {
        const char* name;
        SunTimes sun;
        double localTime;
    };
    const Case cases[] = {
        {"an empty day", {0.5, 0.5, 0.8, 0.2}, 0.5},
        {"before the first hour", kEquinoxDay, Clock(5, 0)},
        {"at the end of the twelfth hour", kEquinoxDay, Clock(18, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An hour includes its beginning but not its end: 6:00 was day hour 1 above, while 18:00
        // is in no day hour. When sunrise equals sunset the hours have no length and can contain
        // nothing.
        EXPECT_FALSE(FindHour(DayHours(c.sun, c.localTime)).has_value());
    }
}

TEST(ElapsedAndRemaining, CorrectsAnHourThatBeganBeforeMidnight) {
    // Began 23:15, lasts 90 minutes, the moment is 00:22:30.
    const HourSpan span = ElapsedAndRemaining(Clock(23, 15), 90.0 / 1440.0, Clock(0, 22, 30));
    EXPECT_LT(span.elapsed, -1000);
    EXPECT_GT(span.remaining, 1000);
    EXPECT_EQ(CorrectedMinutesElapsed(span.elapsed), 68);
    EXPECT_EQ(CorrectedMinutesRemaining(span.remaining), 22);
    EXPECT_NEAR(span.begins, Clock(23, 15), 1e-12);
    // The end is not brought back into the day: 0:45 stays 1.03125.
    EXPECT_NEAR(span.ends, 1.0 + Clock(0, 45), 1e-12);
}

TEST(ElapsedAndRemaining, BringsABeginningAfterMidnightBackIntoTheDay) {
    struct Case {
        const char* name;
        double begin;
        double expectedBegins;
    };
    const Case cases[] = {
        {"1.25 becomes 0.25", 1.25, 0.25},
        {"exactly 1 stays", 1.0, 1.0},
        {"2 stops at 1", 2.0, 1.0},
        {"2.5 becomes 0.5", 2.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole days are taken off only while the value is above 1, so 2.0 stops at 1.0. A plain
        // remainder would turn both 1.0 and 2.0 into 0.
        EXPECT_DOUBLE_EQ(ElapsedAndRemaining(c.begin, 0.05, 0.3).begins, c.expectedBegins);
    }
}

TEST(MidnightCorrection, AppliesOnlyBeyondAThousandMinutes) {
    // The limits themselves are left alone. One minute beyond, a full day is applied: 1440 - 1001
    // = 439.
    EXPECT_EQ(CorrectedMinutesElapsed(-1001), 439);
    EXPECT_EQ(CorrectedMinutesElapsed(-1000), -1000);
    EXPECT_EQ(CorrectedMinutesRemaining(1001), -439);
    EXPECT_EQ(CorrectedMinutesRemaining(1000), 1000);
}

TEST(Rulers, FollowTheDescendingOrderFromTheFirstHour) {
    const char* fromSaturn[] = {"Saturn", "Jupiter", "Mars",    "Sun",  "Venus", "Mercury",
                                "Moon",   "Saturn",  "Jupiter", "Mars", "Sun",   "Venus"};
    for (int hour = 1; hour <= 12; ++hour) {
        SCOPED_TRACE(hour);
        // Seven planets repeat, so hour 8 has the ruler of hour 1. Hours count from 1 to 12, and
        // names must match exactly, including the capital.
        EXPECT_EQ(HourRuler("Saturn", hour), fromSaturn[hour - 1]);
    }
    EXPECT_FALSE(HourRuler("Saturn", 0).has_value());
    EXPECT_FALSE(HourRuler("Saturn", 13).has_value());
    EXPECT_FALSE(HourRuler("", 3).has_value());
    EXPECT_FALSE(HourRuler("saturn", 3).has_value());
}

TEST(Rulers, TheWeekdayTableHoldsTogether) {
    const char* week[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                          "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i) {
        const char* today = week[i];
        // Adding 6 modulo 7 steps back one day without a negative index, so Sunday leads to
        // Saturday.
        const char* yesterday = week[(i + 6) % 7];
        SCOPED_TRACE(today);
        // The moments 0.1, 0.5 and 0.9 lie before sunrise at 0.25, within the day, and after
        // sunset at 0.75.
        const auto dayRuler = PlanetOfTheDay(today, true, 0.5, kEquinoxDay, false);
        ASSERT_TRUE(dayRuler.has_value());
        // The previous day's ruler, before sunrise.
        EXPECT_EQ(PlanetOfTheDay(today, false, 0.1, kEquinoxDay, false),
                  PlanetOfTheDay(yesterday, true, 0.5, kEquinoxDay, false));
        // The evening's first hour is the day ruler advanced twelve places (five hours on).
        const std::string evening{FirstHourRuler(today, false, 0.9, kEquinoxDay)};
        // Hour 13 is out of range, so the twelve places are taken modulo 7 as five, which is hour
        // 6. For Sunday: Sun, Venus, Mercury, Moon, Saturn, Jupiter.
        EXPECT_EQ(HourRuler(*dayRuler, 6), evening);
        // The first hour of the night ending this morning began yesterday evening.
        EXPECT_EQ(FirstHourRuler(today, false, 0.1, kEquinoxDay),
                  FirstHourRuler(yesterday, false, 0.9, kEquinoxDay));
        // With the sect switch on, the night names the first hours of the nights.
        EXPECT_EQ(PlanetOfTheDay(today, false, 0.9, kEquinoxDay, true), evening);
    }
}

TEST(Rulers, AnUnknownWeekdayNamesNothing) {
    EXPECT_FALSE(PlanetOfTheDay("Funday", true, 0.5, kEquinoxDay, false).has_value());
    // The two functions report an unknown day differently, one by no value and the other by an
    // empty text. HourRuler turns that text into no value in turn.
    EXPECT_EQ(FirstHourRuler("sunday", true, 0.5, kEquinoxDay), "");
}

TEST(Rulers, ANightAskedForAtADaytimeMomentNamesNoPlanet) {
    // Neither before sunrise nor at or after sunset: the planet of the day is left to the
    // caller's previous value and the first hour has no ruler.
    EXPECT_FALSE(PlanetOfTheDay("Sunday", false, Clock(12, 0), kEquinoxDay, false).has_value());
    EXPECT_EQ(FirstHourRuler("Sunday", false, Clock(12, 0), kEquinoxDay), "");
}

}  // namespace
}  // namespace kalvero::astro
