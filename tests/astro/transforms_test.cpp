/*
 * Takes positions through the ecliptic, equatorial and horizontal systems and back, using
 * directions whose answers are known from geometry and a textbook example. Right ascensions and
 * hour angles are in hours, the other angles in degrees. The horizontal conversions return an
 * optional that is empty where a direction has no definite azimuth or hour angle. The last tests
 * cover the hour angle and the shift of coordinates between years.
 */
#include "astro/transforms.h"

#include <gtest/gtest.h>

#include "sky_test_support.h"

namespace kalvero::astro {
namespace {

using testing::Hms;

constexpr double kObliquity2000 = 23.4392864537;  // of January 0.0, 2000 (JD 2451543.5)
constexpr double kArcSecond = 1.0 / 3600.0;

TEST(ObliquityAtEpoch, UsesTheLinearTermOf46825) {
    const double of2000 = ObliquityAtEpoch(2451543.5);
    EXPECT_NEAR(of2000, kObliquity2000, 1e-9);
    EXPECT_GT(of2000, 23.4);
    EXPECT_LT(of2000, 23.5);
    // The 1900 epoch (T = 0) is the constant term.
    EXPECT_DOUBLE_EQ(ObliquityAtEpoch(2415020.0), 23.452294);
}

TEST(EclipticToEquatorial, PlacesTheEquinoxAndSolstice) {
    struct Case {
        const char* name;
        EclipticPosition ecliptic;
        EquatorialPosition expected;
    };
    // At the solstices the declination is the obliquity itself, with its sign, and 270 degrees of
    // longitude are 18 h of right ascension.
    const Case cases[] = {
        {"vernal equinox", {0.0, 0.0}, {0.0, 0.0}},
        {"summer solstice", {90.0, 0.0}, {6.0, kObliquity2000}},
        {"winter solstice", {270.0, 0.0}, {18.0, -kObliquity2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EquatorialPosition result = EclipticToEquatorial(c.ecliptic, kObliquity2000);
        EXPECT_NEAR(result.rightAscension, c.expected.rightAscension, 1e-12);
        EXPECT_NEAR(result.declination, c.expected.declination, 1e-12);
    }
}

TEST(EclipticToEquatorial, ANegativeRightAscensionGains24Hours) {
    // The angle comes out at about -5.17 degrees, or -0.345 h, which becomes 23.655 h.
    const EquatorialPosition result = EclipticToEquatorial({350.0, -10.0}, kObliquity2000);
    EXPECT_GT(result.rightAscension, 23.0);
    EXPECT_LT(result.rightAscension, 24.0);
}

TEST(EquatorialToEcliptic, PlacesTheSolsticeAndRoundTrips) {
    const EclipticPosition solstice = EquatorialToEcliptic({18.0, -kObliquity2000}, kObliquity2000);
    EXPECT_NEAR(solstice.longitude, 270.0, 1e-9);
    EXPECT_NEAR(solstice.latitude, 0.0, 1e-9);

    // The start at 23.99 h lies just below the wrap, and the one at 0 must not come back as almost
    // 24.
    const EquatorialPosition starts[] = {{0.0, 0.0}, {3.5, 41.2}, {13.9, -62.5}, {23.99, 5.0}};
    for (const EquatorialPosition& start : starts) {
        SCOPED_TRACE(start.rightAscension);
        const EclipticPosition ecliptic = EquatorialToEcliptic(start, kObliquity2000);
        EXPECT_GE(ecliptic.longitude, 0.0);
        EXPECT_LT(ecliptic.longitude, 360.0);
        const EquatorialPosition back = EclipticToEquatorial(ecliptic, kObliquity2000);
        EXPECT_NEAR(back.rightAscension, start.rightAscension, 1e-9);
        EXPECT_NEAR(back.declination, start.declination, 1e-9);
    }
}

TEST(EquatorialToHorizontal, FindsAltitudeAndAzimuth) {
    struct Case {
        const char* name;
        double declination;
        double hourAngle;
        double latitude;
        double altitude;
        double azimuth;
    };
    // Azimuth runs from north through east, so south is 180 and west 270. On the meridian at
    // latitude 45 a declination of 20 stands at 90 - 45 + 20 = 65 degrees, and one of 60 at 90 -
    // 15 = 75 on the north side. An hour angle of -6 counts as 18, which is due east.
    const Case cases[] = {
        {"textbook example, west of the meridian", 23.0 + 13.0 / 60 + 10.0 / 3600, Hms(5, 51, 44),
         52.0, 19.0 + 20.0 / 60 + 3.64 / 3600, 283.0 + 16.0 / 60 + 15.7 / 3600},
        {"on the meridian south of the zenith", 20.0, 0.0, 45.0, 65.0, 180.0},
        {"on the meridian north of the zenith", 60.0, 0.0, 45.0, 75.0, 0.0},
        {"six hours west", 0.0, 6.0, 45.0, 0.0, 270.0},
        {"a negative hour angle gains 24", 0.0, -6.0, 45.0, 0.0, 90.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = EquatorialToHorizontal(c.declination, c.hourAngle, c.latitude);
        // Reading an empty optional is undefined, so the test has to stop here if there is no
        // result.
        ASSERT_TRUE(result.has_value());
        EXPECT_NEAR(result->altitude, c.altitude, kArcSecond / 10);
        EXPECT_NEAR(result->azimuth, c.azimuth, kArcSecond / 10);
    }
}

// Straight up and straight down point in no compass direction, and at a pole the compass
// directions themselves lose their meaning. Latitude 89.99 still has an answer, so the margin
// around the pole must stay narrow.
TEST(EquatorialToHorizontal, HasNoAzimuthAtAPoleOrTheZenith) {
    EXPECT_FALSE(EquatorialToHorizontal(20.0, 3.0, 90.0).has_value());
    EXPECT_FALSE(EquatorialToHorizontal(20.0, 3.0, -90.0).has_value());
    EXPECT_FALSE(EquatorialToHorizontal(45.0, 0.0, 45.0).has_value());    // zenith
    EXPECT_FALSE(EquatorialToHorizontal(-45.0, 12.0, 45.0).has_value());  // nadir
    EXPECT_TRUE(EquatorialToHorizontal(20.0, 3.0, 89.99).has_value());
}

TEST(HorizontalToEquatorial, InvertsTheTextbookExample) {
    const auto result = HorizontalToEquatorial(
        {19.0 + 20.0 / 60 + 3.64 / 3600, 283.0 + 16.0 / 60 + 15.7 / 3600}, 52.0);
    ASSERT_TRUE(result.has_value());
    EXPECT_NEAR(result->hourAngle, Hms(5, 51, 44), 0.01 / 3600);
    EXPECT_NEAR(result->declination, 23.0 + 13.0 / 60 + 10.0 / 3600, kArcSecond / 10);

    // The argument is altitude, then azimuth. Due east on the horizon is six hours before the
    // meridian, given as 18 rather than -6.
    const auto east = HorizontalToEquatorial({0.0, 90.0}, 45.0);
    ASSERT_TRUE(east.has_value());
    EXPECT_NEAR(east->hourAngle, 18.0, 1e-9);
    EXPECT_NEAR(east->declination, 0.0, 1e-9);
}

TEST(HorizontalToEquatorial, HasNoHourAngleAtAGeographicOrCelestialPole) {
    EXPECT_FALSE(HorizontalToEquatorial({30.0, 100.0}, 90.0).has_value());
    // Due north at an altitude equal to the latitude, all hour circles meet, so no single hour
    // angle fits.
    EXPECT_FALSE(HorizontalToEquatorial({45.0, 0.0}, 45.0).has_value());  // the celestial pole
}

TEST(HourAngle, IsSiderealTimeMinusRightAscensionPlus24WhenNegative) {
    EXPECT_DOUBLE_EQ(HourAngleFromRightAscension(5.0, 3.0), 2.0);
    EXPECT_DOUBLE_EQ(HourAngleFromRightAscension(3.0, 5.0), 22.0);
    EXPECT_DOUBLE_EQ(RightAscensionFromHourAngle(3.0, 5.0), 22.0);
    // Values of 24 or more are not reduced.
    EXPECT_DOUBLE_EQ(HourAngleFromRightAscension(30.0, 1.0), 29.0);
}

TEST(Precess, MovesByTheAnnualRatesTimesTheYears) {
    // The 1.5 is the centuries from 1900 to the target year 2050. The first rate is in seconds of
    // time, the second in arcseconds: 50 * 3.07513 / 3600 = 0.0427 h and 50 * 20.03405 / 3600 =
    // 0.278 degrees. Starting at 0, 0 leaves each rate undiluted by the position.
    const double m = 3.07234 + 0.00186 * 1.5;
    const double n = 20.0468 - 0.0085 * 1.5;
    const EquatorialPosition moved = Precess({0.0, 0.0}, 2000, 2050);
    EXPECT_NEAR(moved.rightAscension, 50.0 * m / 3600.0, 1e-12);
    EXPECT_NEAR(moved.declination, 50.0 * n / 3600.0, 1e-12);

    const EquatorialPosition same = Precess({5.5, -20.25}, 2000, 2000);
    EXPECT_DOUBLE_EQ(same.rightAscension, 5.5);
    EXPECT_DOUBLE_EQ(same.declination, -20.25);

    // Backwards by the same span moves the other way.
    const EquatorialPosition back = Precess({0.0, 0.0}, 2050, 2000);
    EXPECT_LT(back.rightAscension, 0.0);  // not reduced into 0 to 24 hours
    EXPECT_LT(back.declination, 0.0);
}

}  // namespace
}  // namespace kalvero::astro
