// Chart angles and planetary hours through the component.
#include <gtest/gtest.h>

#include <string>

#include "sky_component_access.h"

namespace kalvero::astro {
namespace {

using Access = TKestDateTimeTestAccess;
using testing::SkyComponentTest;

// These angles depend on three inputs: the held latitude, the true right ascension in degrees and
// the true obliquity. A test must set them before calling FindChartAngles, because the results are
// stored by that call.
class ChartAnglesTest : public SkyComponentTest {};

// The places cover north, equator and south, so a wrong sign or quadrant misses by far more than
// the half degree allowed. For 30 degrees the midheaven follows from tan 30 / cos 23.5 = 0.6296,
// whose arc tangent is about 32.2.
TEST_F(ChartAnglesTest, ReproducesTheWorkedPlaces) {
    struct Case {
        const char* latitude;
        double theta;
        double midheaven;
        double ascendant;
        double vertex;
        double tolerance;
    };
    const Case cases[] = {
        {"45N0 0", 30.0, 32.2, 135.0, 274.0, 0.5},
        {"0N0 0", 30.0, 32.2, 118.0, 180.0, 0.5},
        {"51N30 0", 200.0, 202.0, 259.0, 124.0, 0.5},
        {"33S54 0", 100.0, 99.2, 195.0, 6.62, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        component_.SetLatitude(c.latitude);
        component_.SetTrueRasc(c.theta);
        component_.SetTrueObl(23.5);
        component_.FindChartAngles();
        EXPECT_NEAR(component_.GetMidheaven(), c.midheaven, c.tolerance);
        EXPECT_NEAR(component_.GetAscendant(), c.ascendant, c.tolerance);
        EXPECT_NEAR(component_.GetVertex(), c.vertex, c.tolerance);
    }
    // The finer digits of the southern place.
    EXPECT_NEAR(component_.GetMidheaven(), 99.2, 0.05);
    // These closer checks read what the last pass of the loop left in the component, so the
    // southern place must remain the last case.
    EXPECT_NEAR(component_.GetVertex(), 6.62, 0.005);
}

// The result depends on the arguments alone. A second argument of 90 is treated as 89.99, since
// the tangent grows without bound there.
TEST_F(ChartAnglesTest, RisingUsesNoField) {
    EXPECT_DOUBLE_EQ(component_.Rising(30.0, 90.0, 23.5), component_.Rising(30.0, 89.99, 23.5));
    EXPECT_DOUBLE_EQ(component_.Rising(0.0, 0.0, 23.5), 90.0);
}

class PlanetaryHourTest : public SkyComponentTest {
  protected:
    // Sunrise and sunset at 6 o'clock, or no Sun times at all (every time midnight).
    void HandOverSunTimes(bool atSixOClock) {
        if (atSixOClock) {
            // Day and night both last 12 hours here, so each planetary hour is 60 minutes and
            // begins on a full clock hour.
            component_.SetRiseAndSetTimes("6:00:00 AM", "6:00:00 PM", "6:00:00 AM", "6:00:00 PM");
        } else {
            component_.SetRiseAndSetTimes("0:00", "0:00", "0:00", "0:00");
        }
    }
};

// Hours are counted from the sunrise or sunset before the moment. Sunday 09:30 is 3.5 hours after
// sunrise, hence the fourth hour. Sunday 02:30 is 8.5 hours after Saturday's sunset, hence the
// ninth, and the planet of the day is still Saturn. A moment exactly on a boundary belongs to the
// hour that begins. Without Sun times, 13:30 falls in the seventh two-hour span from midnight and
// counts as night.
TEST_F(PlanetaryHourTest, ReproducesTheWorkedHours) {
    struct Case {
        const char* name;
        const char* date;
        const char* time;
        bool sunTimes;  // sunrise and sunset at 6 o'clock, or none handed over
        int hour;
        bool diurnal;
        const char* ruler;
        const char* planetOfTheDay;
        const char* begins;
        const char* ends;
    };
    const Case cases[] = {
        {"no Sun times, Saturday 13:30", "2/27/2016", "1:30:00 PM", false, 7, false, "Venus",
         "Saturn", "12:00:00 PM", "2:00:00 PM"},
        {"Sunday 09:30", "2/28/2016", "9:30:00 AM", true, 4, true, "Moon", "Sun", "9:00:00 AM",
         "10:00:00 AM"},
        {"Sunday 02:30", "2/28/2016", "2:30:00 AM", true, 9, false, "Moon", "Saturn", "2:00:00 AM",
         "3:00:00 AM"},
        {"exactly at sunrise", "2/28/2016", "6:00:00 AM", true, 1, true, "Sun", "Sun", "6:00:00 AM",
         "7:00:00 AM"},
        {"exactly at sunset", "2/28/2016", "6:00:00 PM", true, 1, false, "Jupiter", "Sun",
         "6:00:00 PM", "7:00:00 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.date, c.time);
        HandOverSunTimes(c.sunTimes);
        // The results are filled by this call, so the moment and the Sun times must both be in
        // place before it.
        component_.CalculateAll();
        EXPECT_EQ(component_.GetPlanetaryHourNumber(), c.hour);
        EXPECT_EQ(component_.GetDiurnal(), c.diurnal);
        EXPECT_EQ(component_.GetPlanetaryHr(), c.ruler);
        EXPECT_EQ(component_.GetSectWatcher(), c.planetOfTheDay);
        EXPECT_EQ(component_.GetPHrBegins(), c.begins);
        EXPECT_EQ(component_.GetPHrEnds(), c.ends);
    }
}

// Elapsed and remaining minutes add up to the length of the hour: 90 + 30 for the two-hour spans
// used without Sun times, and 60 in the other cases. At a boundary the new hour has 0 minutes
// elapsed, not the old one 60.
TEST_F(PlanetaryHourTest, MinutesAtMomentsThatFallOnWholeMinutes) {
    // Times of day whose Julian days are exact, so the minutes do not hang on the last bit.
    struct Case {
        const char* name;
        const char* time;
        bool sunTimes;
        int elapsed;
        int remaining;
    };
    const Case cases[] = {
        {"no Sun times, 13:30", "1:30:00 PM", false, 90, 30},
        {"exactly at sunrise", "6:00:00 AM", true, 0, 60},
        {"exactly at sunset", "6:00:00 PM", true, 0, 60},
        {"10:30 by day", "10:30:00 AM", true, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter("2/27/2016", c.time);
        HandOverSunTimes(c.sunTimes);
        component_.CalculateAll();
        EXPECT_EQ(component_.GetMinElapsed(), c.elapsed);
        EXPECT_EQ(component_.GetMinRemain(), c.remaining);
    }
}

// Here no Sun times are handed over at all, and twelve equal spans of 1/12 day fill the whole
// date: the first ends at 2:00 and the last at 24:00.
TEST_F(PlanetaryHourTest, NoSunTimesGiveTwoHourNightHoursFromMidnight) {
    Enter("2/27/2016", "1:30:00 PM");
    component_.CalculateAll();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_NEAR(Access::HourEnd(component_, i), i / 12.0, 1e-15) << i;
    }
}

TEST_F(PlanetaryHourTest, AnHourThatBeganBeforeMidnight) {
    // The previous sunset at 18:45 and sunrise at 12:45 make night hours of 90 minutes; the
    // fourth begins at 23:15.
    Enter("2/28/2016", "12:22:30 AM");
    component_.SetRiseAndSetTimes("12:45:00 PM", "11:00:00 PM", "12:45:00 PM", "6:45:00 PM");
    component_.CalculateAll();
    EXPECT_EQ(component_.GetPlanetaryHourNumber(), 4);
    // By clock time alone 00:22:30 lies 1372.5 minutes before 23:15, and the end of the hour lies
    // 1462.5 minutes ahead. The raw values keep these figures; the public ones are shifted by a
    // day of 1440 minutes to 67.5 and 22.5, shown as 68 and 22, which still add up to 90.
    EXPECT_LT(Access::RawElapsed(component_), -1000);
    EXPECT_GT(Access::RawRemain(component_), 1000);
    EXPECT_EQ(component_.GetMinElapsed(), 68);
    EXPECT_EQ(component_.GetMinRemain(), 22);
    EXPECT_EQ(component_.GetPHrBegins(), "11:15:00 PM");
    EXPECT_EQ(component_.GetPHrEnds(), "12:45:00 AM");
}

// The start and the length are fractions of a day. The call needs neither Sun times nor a full
// calculation and handles the step across midnight itself.
TEST_F(PlanetaryHourTest, TimeElapsedRemainingMeasuresFromTheComponentsOwnTime) {
    Enter("2/28/2016", "12:22:30 AM");
    component_.TimeElapsedRemaining(23.25 / 24.0, 90.0 / 1440.0);
    EXPECT_EQ(component_.GetMinElapsed(), 68);
    EXPECT_EQ(component_.GetMinRemain(), 22);
    EXPECT_EQ(component_.GetPHrBegins(), "11:15:00 PM");
    EXPECT_EQ(component_.GetPHrEnds(), "12:45:00 AM");
}

// Each SetAllEntered(true) runs the whole calculation, but the event depends on the ruler's text
// being different from the one held before. 9:30 and 9:59 share the fourth hour and its ruler, the
// Moon; 10:30 is in the fifth.
TEST_F(PlanetaryHourTest, HandOverFiresOnlyWhenTheRulerChanges) {
    int handOvers = 0;
    component_.SetOnHandOver([&handOvers](TKestDateTime&) { ++handOvers; });
    HandOverSunTimes(true);
    Enter("2/28/2016", "9:30:00 AM");
    component_.SetAllEntered(true);
    EXPECT_EQ(handOvers, 1) << "the first ruler replaces the empty text";
    component_.SetAllEntered(true);
    EXPECT_EQ(handOvers, 1) << "the same moment again";
    Enter("2/28/2016", "9:59:00 AM");
    component_.SetAllEntered(true);
    EXPECT_EQ(handOvers, 1) << "still the same hour";
    Enter("2/28/2016", "10:30:00 AM");
    component_.SetAllEntered(true);
    EXPECT_EQ(handOvers, 2) << "the next hour, ruled by Saturn";
    EXPECT_EQ(component_.GetPlanetaryHr(), "Saturn");
}

// The first calculation leaves Sun and Moon behind. At 15:30, 9.5 hours after sunrise, the tenth
// hour of a Sunday would belong to Mercury, so a ruler that is still the Moon shows that the
// lookup was skipped. The weekday text is replaced after the date is entered, and
// FindPlanetaryHour is called directly to use it.
TEST_F(PlanetaryHourTest, AnUnknownWeekdayLeavesTheRulersAsTheyWere) {
    HandOverSunTimes(true);
    Enter("2/28/2016", "9:30:00 AM");
    component_.CalculateAll();
    Enter("2/28/2016", "3:30:00 PM");
    Access::SetDayOfWeekText(component_, "Caturday");
    component_.FindPlanetaryHour();
    EXPECT_EQ(component_.GetSectWatcher(), "Sun");
    EXPECT_EQ(component_.GetPlanetaryHr(), "Moon");
    EXPECT_EQ(component_.GetPlanetaryHourNumber(), 10) << "the hour itself is still found";
}

// With the switch on, a night moment names the ruler of the night's first hour instead of the
// planet of the day. Sunday 02:30 belongs to Saturday's night, which begins with Mercury, where
// the switch off gives Saturn. Sunday's own night begins with Jupiter.
TEST_F(PlanetaryHourTest, TheSectSwitchNamesTheNightsFirstHours) {
    SetHourSect(true);
    HandOverSunTimes(true);
    Enter("2/28/2016", "2:30:00 AM");
    component_.CalculateAll();
    EXPECT_EQ(component_.GetSectWatcher(), "Mercury");
    Enter("2/28/2016", "9:30:00 PM");
    component_.CalculateAll();
    EXPECT_EQ(component_.GetSectWatcher(), "Jupiter");
    // EXPECT_EQ does not leave the test, so the switch is turned off again even after a failed
    // comparison.
    SetHourSect(false);
}

}  // namespace
}  // namespace kalvero::astro
