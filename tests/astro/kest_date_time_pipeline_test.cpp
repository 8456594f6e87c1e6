// The computation pipeline behind AllEntered and CalculateAll.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sky_component_access.h"

namespace kalvero::astro {
namespace {

using testing::Hms;
using testing::kHundredthOfASecond;
using testing::SkyComponentTest;

// Everything the pipeline writes, as the properties read it.
struct Results {
    // The last bit counts, because the comparison below is exact. Angles are in degrees and the
    // three sidereal times in hours, so a sidereal time times 15 gives degrees.
    double gst, lst, gstMeeus, sun, meanRasc, meanObl, nutLong, nutObl, trueRasc, trueObl;
    double midheaven, ascendant, vertex;
    std::string ruler, planetOfTheDay, begins, ends;
    int hour, elapsed, remaining;
    bool diurnal;
    // The defaulted comparison goes member by member with no tolerance. Two snapshots are equal
    // only if a run reproduces each double exactly, and a NaN in either one makes them unequal.
    bool operator==(const Results&) const = default;
};

// The braces fill Results by position, so the getters must follow the declaration order of its
// members. Neighbouring members share a type, so two swapped getters would still compile and put
// values under the wrong names. A new pipeline result needs a member and a getter at the same
// place.
Results Snapshot(const TKestDateTime& c) {
    return {c.GetTimeGST(),    c.GetTimeLST(),     c.GetTimeGSTMeeus(),
            c.GetSunEclLong(), c.GetMeanRasc(),    c.GetMeanObl(),
            c.GetNutLong(),    c.GetNutObl(),      c.GetTrueRasc(),
            c.GetTrueObl(),    c.GetMidheaven(),   c.GetAscendant(),
            c.GetVertex(),     c.GetPlanetaryHr(), c.GetSectWatcher(),
            c.GetPHrBegins(),  c.GetPHrEnds(),     c.GetPlanetaryHourNumber(),
            c.GetMinElapsed(), c.GetMinRemain(),   c.GetDiurnal()};
}

class PipelineTest : public SkyComponentTest {};

TEST_F(PipelineTest, WritingFalseChangesNothing) {
    component_.SetJulianDate(2457442.81512369);
    const Results before = Snapshot(component_);
    component_.SetAllEntered(false);
    EXPECT_EQ(Snapshot(component_), before);
    // Storing a Julian day does not start the pipeline by itself: the sidereal time is still at
    // its initial zero until true is written.
    EXPECT_EQ(component_.GetTimeGST(), 0.0);
}

TEST_F(PipelineTest, ComputesEveryResultOfTheStoredMoment) {
    // The fraction .81512369 counts from noon. Less the half day to midnight it leaves 0.31512369
    // of a day, about 7:33:46.69 on 24 February 2016.
    component_.SetJulianDate(2457442.81512369);
    component_.SetAllEntered(true);
    EXPECT_FALSE(component_.GetAllEntered()) << "the value written is not stored";
    EXPECT_NEAR(component_.GetTimeGST(), Hms(17, 48, 16.97), kHundredthOfASecond);
    EXPECT_NEAR(component_.GetTimeLST(), Hms(12, 42, 14.37), kHundredthOfASecond);
    EXPECT_NEAR(component_.GetTimeGSTMeeus(), Hms(17, 48, 17.06), kHundredthOfASecond);
    EXPECT_DOUBLE_EQ(component_.GetMeanRasc(), component_.GetTimeLST() * 15.0);
    EXPECT_DOUBLE_EQ(component_.GetTrueObl(), component_.GetMeanObl() + component_.GetNutObl());
    EXPECT_GT(component_.GetSunEclLong(), 334.0);  // late February: the Sun in Pisces
    EXPECT_LT(component_.GetSunEclLong(), 336.0);
    for (const double angle :
         {component_.GetMidheaven(), component_.GetAscendant(), component_.GetVertex()}) {
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 360.0);
    }
    // No Sun times handed over: the all-night default, two-hour hours from midnight.
    EXPECT_FALSE(component_.GetDiurnal());
    // At two hours each, 7:33 falls in the fourth hour, which runs from 6:00 to 8:00.
    EXPECT_EQ(component_.GetPlanetaryHourNumber(), 4);
    EXPECT_EQ(component_.GetPHrBegins(), "6:00:00 AM");
    EXPECT_EQ(component_.GetSectWatcher(), "Mercury");  // Wednesday's ruler
}

TEST_F(PipelineTest, LeavesTheMomentAsEntered) {
    Enter("2/24/2016", "7:33:46 AM");
    const double julianDay = component_.GetJulianDate();
    const std::string date = component_.GetLocalDate();
    const std::string time = component_.GetTimeLMT();
    component_.SetAllEntered(true);
    // Exact equality is intended: the pipeline must not write back a moment it has converted to
    // text or calendar parts and back, since that would lose the last digits.
    EXPECT_EQ(component_.GetJulianDate(), julianDay);
    EXPECT_EQ(component_.GetLocalDate(), date);
    EXPECT_EQ(component_.GetTimeLMT(), time);
    EXPECT_EQ(component_.GetLocalYear(), 2016);
    EXPECT_EQ(component_.GetLocalMonth(), 2);
    EXPECT_EQ(component_.GetLocalDay(), 24);
}

TEST_F(PipelineTest, RunningTwiceChangesNothingAndHandsOverOnce) {
    // The counter is captured by reference and covers the entry as well as both runs, so a
    // hand-over on the second run would give 2.
    int handOvers = 0;
    component_.SetOnHandOver([&handOvers](TKestDateTime&) { ++handOvers; });
    component_.SetRiseAndSetTimes("6:30:00 AM", "5:45:00 PM", "6:29:00 AM", "5:44:00 PM");
    Enter("2/24/2016", "7:33:46 AM");
    component_.SetAllEntered(true);
    const Results first = Snapshot(component_);
    component_.SetAllEntered(true);
    EXPECT_EQ(Snapshot(component_), first);
    EXPECT_EQ(handOvers, 1);
}

TEST_F(PipelineTest, AFailingHandlerLeavesTheEarlierStepsApplied) {
    component_.SetOnHandOver([](TKestDateTime&) { throw std::runtime_error("handler failed"); });
    component_.SetJulianDate(2457442.81512369);
    // The exception passes through CalculateAll to the caller and nothing is rolled back. The
    // values checked next therefore show which steps come before the hand-over: sidereal time,
    // midheaven and the planet of the day.
    EXPECT_THROW(component_.CalculateAll(), std::runtime_error);
    EXPECT_NEAR(component_.GetTimeGST(), Hms(17, 48, 16.97), kHundredthOfASecond);
    EXPECT_NE(component_.GetMidheaven(), 0.0);
    EXPECT_EQ(component_.GetSectWatcher(), "Mercury");
}

TEST_F(PipelineTest, AZoneWestOfGreenwichMovesTheUniversalTime) {
    Enter("2/24/2016", "7:33:46 AM");
    component_.SetAllEntered(true);
    const Results atGreenwich = Snapshot(component_);

    // 2:33:46 local time at zone 5 is the same moment, to the last bit of its Julian day.
    component_.SetTimeZone(5.0);
    Enter("2/24/2016", "2:33:46 AM");
    component_.SetAllEntered(true);
    EXPECT_EQ(component_.GetTimeGMT(), "7:33:46 AM");
    EXPECT_NEAR(component_.GetTimeGST(), atGreenwich.gst, 1e-7);
    EXPECT_NEAR(component_.GetMidheaven(), atGreenwich.midheaven, 1e-6);
    EXPECT_NEAR(component_.GetSunEclLong(), atGreenwich.sun, 1e-7);
}

}  // namespace
}  // namespace kalvero::astro
