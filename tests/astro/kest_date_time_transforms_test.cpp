// Coordinate transformations, precession, obliquity and nutation through the component.
#include <gtest/gtest.h>

#include "astro/exceptions.h"
#include "sky_component_access.h"

namespace kalvero::astro {
namespace {

using Access = TKestDateTimeTestAccess;
using testing::SkyComponentTest;

class TransformsTest : public SkyComponentTest {};

TEST_F(TransformsTest, EclipticToEquatorialAtTheEpochObliquity) {
    // The call has a side effect besides its result: it leaves the Julian day of January 0 of that
    // year as the epoch day.
    const double obliquity = component_.ObliquityOfEcliptic(2000);
    EXPECT_DOUBLE_EQ(component_.GetJDEpoch(), 2451543.5) << "1999 December 31 at 0 h";
    EXPECT_GT(obliquity, 23.4);
    EXPECT_LT(obliquity, 23.5);

    component_.SetEclLong(0.0);
    component_.SetEclLat(0.0);
    component_.EclToEqu();
    EXPECT_NEAR(component_.GetEquRAsc(), 0.0, 1e-12);
    EXPECT_NEAR(component_.GetEquDecl(), 0.0, 1e-12);

    // At longitude 90 and latitude 0 the Sun's path is farthest north of the equator, so the
    // declination must equal the obliquity itself and the right ascension is a quarter turn, 6 h.
    component_.SetEclLong(90.0);
    component_.EclToEqu();
    EXPECT_NEAR(component_.GetEquRAsc(), 6.0, 1e-12);
    EXPECT_NEAR(component_.GetEquDecl(), obliquity, 1e-12);
}

TEST_F(TransformsTest, EquatorialToEclipticAndBack) {
    const double obliquity = component_.ObliquityOfEcliptic(2000);
    component_.SetEquRAsc(18.0);
    // Right ascension 18 h with the negative obliquity is the southernmost point of the ecliptic,
    // so the answer is known without computing: longitude 270, latitude 0.
    component_.SetEquDecl(-obliquity);
    component_.EquToEcl();
    EXPECT_NEAR(component_.GetEclLong(), 270.0, 1e-9);
    EXPECT_NEAR(component_.GetEclLat(), 0.0, 1e-9);

    // This position lies well off the ecliptic, so the latitude takes part in both directions.
    // EclToEqu overwrites the two input fields, which makes the comparison a real round trip.
    component_.SetEquRAsc(3.25);
    component_.SetEquDecl(41.5);
    component_.EquToEcl();
    component_.EclToEqu();
    EXPECT_NEAR(component_.GetEquRAsc(), 3.25, 1e-9);
    EXPECT_NEAR(component_.GetEquDecl(), 41.5, 1e-9);
}

TEST_F(TransformsTest, HorizontalConversionAndTheHourAngle) {
    component_.SetTimeLST(10.0);
    component_.SetEquRAsc(4.0);  // hour angle 6 h: west of the meridian
    component_.SetEquDecl(0.0);
    component_.SetHourAngle(1.0);
    // The hour angle used is the sidereal time less the right ascension, 10 - 4 = 6 h. Passing
    // true uses it without storing it, so the marker 1.0 survives. Azimuth runs from north through
    // east, which puts due west at 270.
    component_.EquToHor(true);
    EXPECT_EQ(component_.GetHourAngle(), 1.0) << "EquToHor(true) keeps the hour angle";
    EXPECT_NEAR(component_.GetHorAzimuth(), 270.0, 1e-9);
    EXPECT_NEAR(component_.GetHorAltitude(), 0.0, 1e-9);

    component_.SetEquRAsc(10.0);  // on the meridian
    component_.SetEquDecl(20.0);
    component_.EquToHor();
    EXPECT_EQ(component_.GetHourAngle(), 0.0) << "EquToHor() stores the hour angle";
    // Near -1 a rounding error of 1e-16 in the cosine becomes sqrt(2e-16) radians, about 8e-7
    // degrees. The tolerance must be much wider than for the altitude.
    EXPECT_NEAR(component_.GetHorAzimuth(), 180.0, 1e-5) << "an arccosine near -1";
    // The number subtracted from 90 is the fixture's latitude. On the meridian the altitude is 90
    // - latitude + declination, here about 66.54 degrees.
    EXPECT_NEAR(component_.GetHorAltitude(), 90.0 - 43.4552777777778 + 20.0, 1e-9);

    // Back again; the arccosine near 1 costs some digits.
    component_.HorToEqu();
    EXPECT_NEAR(component_.GetEquDecl(), 20.0, 1e-9);
    EXPECT_NEAR(component_.GetEquRAsc(), 10.0, 1e-6);
}

TEST_F(TransformsTest, ConvertHorizonRecomputesWhateverIsWrittenAndReadsFalse) {
    component_.SetTimeLST(10.0);
    // The declination is left at its initial value. The expected 270 at hour angle 6 h holds only
    // for a declination of zero.
    component_.SetEquRAsc(4.0);
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written);
        // The marker is written again in each pass, so the second pass cannot succeed on the
        // azimuth left by the first.
        component_.SetHorAzimuth(1.0);
        component_.SetConvertHorizon(written);
        EXPECT_NEAR(component_.GetHorAzimuth(), 270.0, 1e-9);
        EXPECT_FALSE(component_.GetConvertHorizon());
    }
}

TEST_F(TransformsTest, NoValueAtAPoleRaisesAndChangesNothing) {
    component_.SetTimeLST(10.0);
    component_.SetEquRAsc(4.0);
    component_.SetEquDecl(20.0);
    component_.SetHorAltitude(12.0);
    component_.SetHorAzimuth(34.0);
    // Each field gets a value that no conversion here would produce. The hour angle would be 10 -
    // 4 = 6, so a 5 afterwards shows that even the form that stores it raises before storing.
    component_.SetHourAngle(5.0);
    component_.SetDirectionalLat(7.0);
    component_.SetLatitude("90N0 0");

    EXPECT_THROW(component_.EquToHor(true), ELocationOutOfRange);
    EXPECT_THROW(component_.EquToHor(), ELocationOutOfRange);
    EXPECT_THROW(component_.SetConvertHorizon(true), ELocationOutOfRange);
    EXPECT_THROW(component_.HorToEqu(), ELocationOutOfRange);

    EXPECT_EQ(component_.GetHorAltitude(), 12.0);
    EXPECT_EQ(component_.GetHorAzimuth(), 34.0);
    EXPECT_EQ(component_.GetHourAngle(), 5.0);
    EXPECT_EQ(component_.GetEquRAsc(), 4.0);
    EXPECT_EQ(component_.GetEquDecl(), 20.0);
    EXPECT_EQ(Access::DecLat(component_), 7.0);
    EXPECT_FALSE(component_.GetConvertHorizon());
}

TEST_F(TransformsTest, NoValueAtTheZenithOrACelestialPole) {
    component_.SetLatitude("45N0 0");
    component_.SetTimeLST(3.0);
    component_.SetEquRAsc(3.0);
    // Hour angle 0 and a declination equal to the latitude put the body straight overhead, where
    // the direction along the horizon is undefined.
    component_.SetEquDecl(45.0);
    try {
        component_.EquToHor(true);
        FAIL() << "the zenith has no azimuth";
    } catch (const ELocationOutOfRange& error) {
        // All the undefined positions raise the same type, so the text is compared to tell this
        // case from a geographic pole.
        EXPECT_STREQ(error.what(), "The azimuth has no value at the zenith or the nadir");
    }
    // Due north at an altitude equal to the latitude is the celestial pole itself: the sine of the
    // declination is 0.5 + 0.5 = 1.
    component_.SetHorAltitude(45.0);
    component_.SetHorAzimuth(0.0);
    try {
        component_.HorToEqu();
        FAIL() << "the celestial pole has no hour angle";
    } catch (const ELocationOutOfRange& error) {
        EXPECT_STREQ(error.what(), "The hour angle has no value at a celestial pole");
    }
}

TEST_F(TransformsTest, PrecessionMovesThePositionAndTheEpoch) {
    component_.SetEquRAsc(0.0);
    component_.SetEquDecl(0.0);
    // Writing the epoch is an action: it carries the position from 2000 to 2050 and then stores
    // the year.
    component_.SetStdEpoch(2050);
    // The 1.5 is 2050 counted in centuries from 1900. At right ascension 0 and declination 0 the
    // other terms vanish, leaving 50 years of m in seconds of time, about 0.0427 h, and of n in
    // arc seconds, about 0.278 degrees.
    const double m = 3.07234 + 0.00186 * 1.5;
    const double n = 20.0468 - 0.0085 * 1.5;
    EXPECT_NEAR(component_.GetEquRAsc(), 50.0 * m / 3600.0, 1e-12);
    EXPECT_NEAR(component_.GetEquDecl(), 50.0 * n / 3600.0, 1e-12);
    EXPECT_EQ(component_.GetStdEpoch(), 2050);

    const double ra = component_.GetEquRAsc();
    // Correcting to the epoch already held covers zero years, so the position must stay the same
    // to the last bit.
    component_.PrecessionCorr(2050);
    EXPECT_EQ(component_.GetEquRAsc(), ra);
    EXPECT_EQ(component_.GetStdEpoch(), 2050);
}

TEST_F(TransformsTest, ObliquityOfTheLocalYear) {
    // The year is never set here, so the check depends on the component starting in 2016.
    EXPECT_EQ(component_.GetObliquityEcliptic(), component_.ObliquityOfEcliptic(2016));
}

TEST_F(TransformsTest, MeridianObliquityAndNutationOfTheMoment) {
    component_.SetJulianDate(2451545.0);
    component_.SetTimeLST(2.0);
    // The order matters: the last two calls combine the mean values with the nutation, so the
    // three calls that write those have to come first.
    component_.FindMeanRascMeridian();
    component_.FindMeanOblEcliptic();
    component_.Nutation();
    component_.FindTrueRascMeridian();
    component_.FindTrueOblEcliptic();
    EXPECT_DOUBLE_EQ(component_.GetMeanRasc(), 30.0);
    EXPECT_NEAR(component_.GetMeanObl(), 23.4392811, 1e-7);
    EXPECT_NEAR(component_.GetNutLong() * 3600.0, -13.9824119, 1e-6);
    EXPECT_NEAR(component_.GetNutObl() * 3600.0, -5.7624332, 1e-6);
    // The nutation in longitude is projected onto the equator by the cosine of the obliquity,
    // 0.9174821, before it is added to the 30 degrees from 2 h * 15.
    EXPECT_NEAR(component_.GetTrueRasc(), 30.0 - 13.9824119 / 3600.0 * 0.9174821, 1e-9);
    EXPECT_NEAR(component_.GetTrueObl(), 23.4392811 - 5.7624332 / 3600.0, 1e-7);
}

}  // namespace
}  // namespace kalvero::astro
