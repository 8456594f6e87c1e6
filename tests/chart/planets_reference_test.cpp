// The planets and the nodes against ERFA's planetary theory and the Moon's mean node, computed
// independently in erfa_reference.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/body_motion.h"
#include "chart/chart_errors.h"
#include "chart/planets.h"
#include "erfa_reference.h"

namespace kalvero::chart {
namespace {

double ArcSecondsApart(double a, double b) {
    double difference = std::fmod(std::fabs(a - b), 360.0);
    if (difference > 180.0) {
        difference = 360.0 - difference;
    }
    return difference * 3600.0;
}

struct ReferencePlanetCase {
    Body body;
    int number;                     // eraPlan94's numbering
    double heliocentricArcSeconds;  // the theory's largest error in longitude, 1800-2050
};

// Bretagnon and Francou's theory as ERFA implements it (eraPlan94, its notes).
constexpr ReferencePlanetCase kPlanetCases[] = {
    {Body::Mercury, 1, 4.0},  {Body::Venus, 2, 5.0},   {Body::Mars, 4, 17.0},
    {Body::Jupiter, 5, 71.0}, {Body::Saturn, 6, 81.0}, {Body::Uranus, 7, 86.0},
    {Body::Neptune, 8, 11.0},
};

// Universal-time Julian days from 1879 to 2024, among them Venus retrograde (1975-09-03) and
// Mercury retrograde (2024-04-05).
constexpr double kMoments[] = {2407422.95141, 2431986.12083, 2442658.51042, 2447186.875,
                               2451545.0,     2460405.75,    2460482.52083};

// The reference's own error, seen from the Earth: the heliocentric error grows by the ratio
// of the distance from the Sun to the distance from the Earth. The Earth's place comes from
// eraEpv00, far finer than the planets' theory.
double Tolerance(const ReferencePlanetCase& planet, const testing::ReferencePlanet& reference) {
    return planet.heliocentricArcSeconds * reference.heliocentricDistance /
           reference.geocentricDistance;
}

TEST(PlanetsAgainstErfa, LongitudesAndMotionsAgree) {
    const Ephemeris ephemeris;
    for (const double moment : kMoments) {
        for (const ReferencePlanetCase& planet : kPlanetCases) {
            SCOPED_TRACE(std::string(BodyName(planet.body)) + " at " + std::to_string(moment));
            const BodyMotion motion = MotionOf(ephemeris, planet.body, moment);
            const testing::ReferencePlanet reference = testing::ErfaPlanet(moment, planet.number);
            EXPECT_LT(ArcSecondsApart(motion.longitude, reference.longitude),
                      Tolerance(planet, reference))
                << motion.longitude << " against " << reference.longitude;
            // The daily motion against the reference's central difference over a tenth of a day.
            const double before = testing::ErfaPlanet(moment - 0.05, planet.number).longitude;
            const double after = testing::ErfaPlanet(moment + 0.05, planet.number).longitude;
            const double referenceSpeed = std::remainder(after - before, 360.0) / 0.1;
            EXPECT_NEAR(motion.speed, referenceSpeed, 1e-3);
            EXPECT_EQ(motion.kind, EphemerisKind::Swiss);
        }
    }
}

TEST(PlanetsAgainstErfa, SunAndMoonMoveAsTheReferenceDoes) {
    const Ephemeris ephemeris;
    for (const double moment : kMoments) {
        SCOPED_TRACE(moment);
        const testing::ReferencePositions reference = testing::ErfaPositions(moment, 0.0, 0.0);
        const BodyMotion sun = MotionOf(ephemeris, Body::Sun, moment);
        const BodyMotion moon = MotionOf(ephemeris, Body::Moon, moment);
        EXPECT_LT(ArcSecondsApart(sun.longitude, reference.sun), 3.0);
        EXPECT_LT(ArcSecondsApart(moon.longitude, reference.moon), 25.0);
        const double step = 0.05;
        const auto later = testing::ErfaPositions(moment + step, 0.0, 0.0);
        const auto earlier = testing::ErfaPositions(moment - step, 0.0, 0.0);
        EXPECT_NEAR(sun.speed, std::remainder(later.sun - earlier.sun, 360.0) / (2 * step), 1e-3);
        EXPECT_NEAR(moon.speed, std::remainder(later.moon - earlier.moon, 360.0) / (2 * step),
                    2e-2);
    }
}

TEST(PlanetsAgainstErfa, MeanNodeAgreesAndTrueNodeOscillatesAboutIt) {
    const Ephemeris ephemeris;
    for (const double moment : kMoments) {
        SCOPED_TRACE(moment);
        const BodyMotion mean = MotionOf(ephemeris, Body::MeanNode, moment);
        const BodyMotion trueNode = MotionOf(ephemeris, Body::TrueNode, moment);
        EXPECT_LT(ArcSecondsApart(mean.longitude, testing::MeanLunarNode(moment)), 2.0);
        EXPECT_NEAR(mean.speed, -0.05295, 1e-4);  // 360 degrees in 18.6 years, backwards
        EXPECT_LT(ArcSecondsApart(mean.longitude, trueNode.longitude), 1.8 * 3600.0);
    }
}

TEST(ChartBodies, NodesOppositeRetrogradeFlagsAndOuterPlanetsOnRequest) {
    const Ephemeris ephemeris;
    struct Retrograde {
        double moment;
        Planet planet;
    };
    // Venus on 1975-09-03, Mercury on 2024-04-05 (the ERFA test above checks their motion).
    for (const Retrograde& station :
         {Retrograde{2442658.51042, Planet::Venus}, Retrograde{2460405.75, Planet::Mercury}}) {
        const ChartBodies bodies = PlaceBodies(ephemeris, station.moment, NodeKind::Mean, false);
        const PlacedBody& planet = PlaceOf(bodies.planets, station.planet);
        EXPECT_EQ(planet.body, BodyOf(station.planet));
        EXPECT_TRUE(planet.retrograde) << planet.speed;
        EXPECT_FALSE(PlaceOf(bodies.planets, Planet::Sun).retrograde);
        EXPECT_TRUE(bodies.outer.empty());
        EXPECT_NEAR(std::fabs(std::remainder(bodies.nodes.south - bodies.nodes.north, 360.0)),
                    180.0, 1e-9);
        EXPECT_TRUE(bodies.nodes.retrograde);
    }
    const ChartBodies withOuter = PlaceBodies(ephemeris, 2451545.0, NodeKind::True, true);
    ASSERT_EQ(withOuter.outer.size(), 3u);
    EXPECT_EQ(withOuter.outer[0].body, Body::Uranus);
    EXPECT_EQ(withOuter.outer[2].body, Body::Pluto);
    EXPECT_EQ(withOuter.nodes.kind, NodeKind::True);
}

TEST(ChartBodies, MomentOutsideTheEphemerisNamesTheBodyAndTheRange) {
    const Ephemeris ephemeris;
    for (const double moment :
         {kFirstEphemerisJulianDay - 1.0, kLastEphemerisJulianDay + 1.0, std::nan("")}) {
        try {
            MotionOf(ephemeris, Body::Saturn, moment);
            FAIL() << "no error at " << moment;
        } catch (const EEphemerisRange& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Saturn"), std::string::npos) << message;
            EXPECT_NE(message.find("625000.5"), std::string::npos) << message;
            EXPECT_NE(message.find("2818000.5"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(PlaceBodies(ephemeris, kLastEphemerisJulianDay + 10.0, NodeKind::Mean, false),
                 EEphemerisRange);
}

}  // namespace
}  // namespace kalvero::chart
