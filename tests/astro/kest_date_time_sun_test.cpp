// The Sun's longitude, rising and setting of the held position and the handed-over Sun times.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/exceptions.h"
#include "rtl/convert_error.h"
#include "rtl/time_text.h"
#include "sky_component_access.h"

namespace kalvero::astro {
namespace {

using Access = TKestDateTimeTestAccess;
using testing::SkyComponentTest;

class SunTest : public SkyComponentTest {};

TEST_F(SunTest, ThreeFormsAgreeAtJ2000) {
    const double byJulianDay = component_.FindSunPositionLow(2451545.0);
    EXPECT_NEAR(byJulianDay, 280.3945486, 1e-6);
    // Each form of the call leaves its own epoch day behind, so the epoch has to be read before
    // the next form runs.
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2444238.5) << "1980 January 0.0";

    // Day 1.5 is noon on 1 January, which is Julian day 2451545.0, the same moment as above.
    const double byDate = component_.FindSunPositionLow(2000, 1, 1.5);
    EXPECT_DOUBLE_EQ(byDate, byJulianDay);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2451545.0) << "the date's own Julian day";

    component_.SetJulianDate(2451545.0);
    // This form takes the stored Julian day and delivers through the ecliptic longitude field. It
    // also puts the 1980 epoch back after the date form replaced it.
    component_.FindSunPositionLow();
    EXPECT_DOUBLE_EQ(component_.GetSunEclLong(), byJulianDay);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2444238.5);
}

TEST_F(SunTest, AtTheEpochItselfALittleBelowTheMeanLongitude) {
    const double atEpoch = component_.FindSunPositionLow(1980, 1, 0.0);
    EXPECT_NEAR(atEpoch, 278.7078153, 1e-6);
    // The Sun is a few days short of perigee at this moment, so the correction from mean to true
    // longitude is negative, here about -0.126 degrees.
    EXPECT_LT(atEpoch, 278.83354);
}

TEST_F(SunTest, ADayThatIsNoNumberIsRefusedAndLeavesTheEpochDay) {
    // This first call leaves an epoch day other than the 1980 one, so the last check can tell an
    // untouched field from one that was reset. The refused days must raise before the epoch is
    // stored.
    component_.FindSunPositionLow(2000, 1, 1.5);
    EXPECT_THROW(component_.FindSunPositionLow(2000, 1, std::nan("")), EDateOutOfRange);
    EXPECT_THROW(component_.FindSunPositionLow(2000, 1, HUGE_VAL), EDateOutOfRange);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2451545.0);
}

TEST_F(SunTest, RisingAndSettingOfADeclinationOfZero) {
    component_.SetEquRAsc(3.0);
    component_.SetEquDecl(0.0);
    // With a declination of zero the hour angle at the horizon is 6 h whatever the latitude.
    // Rising is 3 - 6 = -3, brought up to 21 h, and setting is 3 + 6 = 9 h.
    component_.RiseAndSet();
    EXPECT_NEAR(Access::RisingLst(component_), 21.0, 1e-9);
    EXPECT_NEAR(Access::SettingLst(component_), 9.0, 1e-9);
    EXPECT_FALSE(component_.GetNoRiseSet());
    // Twelve sidereal hours apart, in local mean time.
    const double apart = Access::StarSet(component_) - Access::StarRise(component_);
    // The absolute value is needed because both times are fractions of one day and the setting may
    // come earlier on the clock than the rising. Twelve sidereal hours are 12 * 0.99727 = 11.967
    // mean hours.
    EXPECT_NEAR(std::fabs(apart), 12.0 * 0.99727 / 24.0, 1e-9);
    EXPECT_EQ(component_.GetStarRise(), rtl::TimeToStr(Access::StarRise(component_)));
}

TEST_F(SunTest, NoRiseOrSetIsReportedOnlyThroughTheFlag) {
    component_.SetEquRAsc(3.0);
    component_.SetEquDecl(0.0);
    component_.RiseAndSet();
    const std::string rise = component_.GetStarRise();
    const std::string set = component_.GetStarSet();

    component_.SetLatitude("60N0 0");
    // At latitude 60 a body with a declination above 90 - 60 = 30 never sets. For 31 degrees tan
    // 60 * tan 31 is about 1.04, which is no cosine, so the earlier times stay in place and only
    // the flag tells.
    component_.SetEquDecl(31.0);
    component_.RiseAndSet();
    EXPECT_TRUE(component_.GetNoRiseSet());
    EXPECT_EQ(component_.GetStarRise(), rise);
    EXPECT_EQ(component_.GetStarSet(), set);

    // A later success does not clear the flag; only writing it does.
    component_.SetEquDecl(10.0);
    component_.RiseAndSet();
    EXPECT_TRUE(component_.GetNoRiseSet());
    EXPECT_NE(component_.GetStarRise(), rise);
    component_.SetNoRiseSet(false);
    EXPECT_FALSE(component_.GetNoRiseSet());
}

TEST_F(SunTest, AtAGeographicPoleRisingRaisesAndChangesNothing) {
    component_.SetEquRAsc(3.0);
    component_.SetEquDecl(0.0);
    component_.RiseAndSet();
    const double rising = Access::RisingLst(component_);
    // The 5.0 is a marker: neither setting the latitude text nor the failing call may overwrite
    // the decimal latitude.
    component_.SetDirectionalLat(5.0);
    component_.SetLatitude("90S0 0");
    // A pole is treated differently from a body that never sets: it raises, and the flag stays
    // false.
    EXPECT_THROW(component_.RiseAndSet(), ELocationOutOfRange);
    EXPECT_EQ(Access::RisingLst(component_), rising);
    EXPECT_FALSE(component_.GetNoRiseSet());
    EXPECT_EQ(Access::DecLat(component_), 5.0);
}

TEST_F(SunTest, SunTimesAreReadInTheirOwnOrder) {
    // The third argument is the next sunrise and the fourth the previous sunset, but the fourth is
    // read before the third. That is why the bad third text below still lets the 7:00:00 PM
    // through, with no rollback.
    component_.SetRiseAndSetTimes("6:10:00 AM", "5:50:00 PM", "6:09:00 AM", "5:49:00 PM");
    EXPECT_EQ(component_.GetSunRiseTime(), "6:10:00 AM");
    EXPECT_EQ(component_.GetSunSetTime(), "5:50:00 PM");
    EXPECT_EQ(component_.GetSunRiseT(), "6:09:00 AM");
    EXPECT_EQ(component_.GetSunSetY(), "5:49:00 PM");

    // Sunrise, sunset, the previous sunset, then the next sunrise: a bad next sunrise leaves
    // the three before it stored.
    EXPECT_THROW(component_.SetRiseAndSetTimes("6:00:00 AM", "6:00:00 PM", "never", "7:00:00 PM"),
                 rtl::EConvertError);
    EXPECT_EQ(component_.GetSunRiseTime(), "6:00:00 AM");
    EXPECT_EQ(component_.GetSunSetTime(), "6:00:00 PM");
    EXPECT_EQ(component_.GetSunSetY(), "7:00:00 PM");
    EXPECT_EQ(component_.GetSunRiseT(), "6:09:00 AM");
}

TEST_F(SunTest, WritingTheSunTimePropertiesChangesNothing) {
    component_.SetSunRiseTime("6:00:00 AM");
    component_.SetSunSetTime("6:00:00 PM");
    component_.SetSunRiseT("6:00:00 AM");
    component_.SetSunSetY("6:00:00 PM");
    // The setters accept a text and drop it, so the times stay at day fraction 0, which reads as
    // midnight. SetRiseAndSetTimes is the call that stores them.
    EXPECT_EQ(component_.GetSunRiseTime(), "12:00:00 AM");
    EXPECT_EQ(component_.GetSunSetY(), "12:00:00 AM");
}

}  // namespace
}  // namespace kalvero::astro
