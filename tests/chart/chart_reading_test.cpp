// Whole-sign houses, places from Fortune, sect roles, whole-sign aspects and the notes of a
// period's sign, on a night chart typed by hand: Libra rising, Fortune in the twelfth (Virgo),
// Mars in the last minute of Virgo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_reading.h"
#include "chart/period_notes.h"
#include "chart/whole_sign_configurations.h"
#include "chart/whole_sign_houses.h"

namespace kalvero::chart {
namespace {

// Types in one night chart as plain data, turns it into a reading, and checks that reading against
// values worked out by hand; the sign and horizon arithmetic is also tested on its own.
// MakeNightChart fills the chart and the seven planets, ReadNightChart passes them to ReadChart,
// and the PeriodNotes tests hand the reading on to NotesOfSign and NotesOfPeriods. Signs are
// numbered from 0 for Aries, while houses and places count from 1. The tests share no state.
constexpr double k29of59 = 29.0 + 59.0 / 60.0;

// Night: the Sun at 10° Capricorn below a Libra 15° Ascendant; Fortune by night is
// Ascendant + Sun - Moon = 195 + 280 - 310 = 165, 15° Virgo.
struct NightChart {
    Chart chart;
    ChartBodies bodies;
};

// The sect, the lots and their signs are typed in rather than computed, so a change to the
// Ascendant, Sun or Moon has to be carried through them by hand.
NightChart MakeNightChart() {
    NightChart night;
    Chart& chart = night.chart;
    chart.sect = Sect::Night;
    chart.ascendant = 195.0;
    chart.midheaven = 105.0;
    chart.sun = 280.0;
    chart.moon = 310.0;
    chart.lots = {165.0, 65.0};
    chart.fortuneSign = 5;
    chart.spiritSign = 2;
    // Mars gets 150 + 29.9833 = 179.9833, one arc minute short of Libra at 180.
    const std::vector<std::pair<Planet, double>> longitudes = {
        {Planet::Sun, 280.0},   {Planet::Moon, 310.0},           {Planet::Mercury, 265.0},
        {Planet::Venus, 100.0}, {Planet::Mars, 150.0 + k29of59}, {Planet::Jupiter, 5.0},
        {Planet::Saturn, 120.0}};
    for (const auto& [planet, longitude] : longitudes) {
        PlacedBody& placed = night.bodies.planets[static_cast<std::size_t>(planet)];
        placed.body = BodyOf(planet);
        placed.longitude = longitude;
        // The cast drops the fraction and so keeps Mars in Virgo: 179.9833 / 30 is 5.9994, which
        // becomes 5, where rounding would give 6.
        placed.sign = static_cast<std::int32_t>(longitude / 30.0);
        placed.speed = 1.0;
    }
    return night;
}

ChartReading ReadNightChart() {
    const NightChart night = MakeNightChart();
    return ReadChart(night.chart, night.bodies);
}

// One planet's expected condition. Fortune's sign comes just before the rising sign, so
// fromFortune is house plus one, with 12 going round to 1 as it does for Mars.
struct ConditionCase {
    Planet planet;
    int house;
    int fromFortune;
    Sect sect;
    bool aboveHorizon;
    bool inSectHemisphere;
    SectRole role;
    std::vector<Dignity> dignities;
};

TEST(ChartReading, NightChartPlanetByPlanet) {
    const ChartReading reading = ReadNightChart();
    EXPECT_EQ(reading.risingSign, 6);
    EXPECT_EQ(reading.fortuneSign, 5);
    // The array is indexed by house minus one: the seventh house is entry 6, and its sign is (6 +
    // 6) mod 12 = 0, Aries.
    EXPECT_EQ(reading.houseSigns[0], 6);
    EXPECT_EQ(reading.houseSigns[6], 0);
    EXPECT_EQ(reading.houseSigns[11], 5);  // Fortune's Virgo is the twelfth
    EXPECT_EQ(reading.roles.beneficOfSect, Planet::Venus);
    EXPECT_EQ(reading.roles.maleficOfSect, Planet::Mars);
    EXPECT_EQ(reading.roles.beneficContrary, Planet::Jupiter);
    EXPECT_EQ(reading.roles.maleficContrary, Planet::Saturn);
    using D = Dignity;
    // Houses count from sign 6 and include it: Jupiter in sign 0 is in house (0 - 6 + 12) + 1 = 7.
    // In this night chart the diurnal planets are in their hemisphere below the horizon and the
    // nocturnal ones above it, so the Sun and Venus qualify, while the Moon, below, and Saturn,
    // above, do not.
    const std::vector<ConditionCase> cases = {
        {Planet::Sun, 4, 5, Sect::Day, false, true, SectRole::None, {}},
        {Planet::Moon, 5, 6, Sect::Night, false, false, SectRole::None, {}},
        // A morning star (behind the Sun) is diurnal.
        {Planet::Mercury, 3, 4, Sect::Day, false, true, SectRole::None, {D::Detriment}},
        {Planet::Venus, 10, 11, Sect::Night, true, true, SectRole::BeneficOfSect, {D::Bound}},
        // 29°59′ Virgo stays in Virgo: the twelfth house, with Fortune.
        {Planet::Mars,
         12,
         1,
         Sect::Night,
         true,
         true,
         SectRole::MaleficOfSect,
         {D::ParticipatingTriplicity}},
        {Planet::Jupiter,
         7,
         8,
         Sect::Day,
         false,
         true,
         SectRole::BeneficContrary,
         {D::Triplicity, D::Bound}},
        {Planet::Saturn,
         11,
         12,
         Sect::Day,
         true,
         false,
         SectRole::MaleficContrary,
         {D::ParticipatingTriplicity, D::Face, D::Detriment}},
    };
    for (const ConditionCase& expected : cases) {
        const PlanetCondition& condition = ConditionOf(reading, expected.planet);
        SCOPED_TRACE(PlanetName(expected.planet));
        EXPECT_EQ(condition.planet, expected.planet);
        EXPECT_EQ(condition.house, expected.house);
        EXPECT_EQ(condition.fromFortune, expected.fromFortune);
        EXPECT_EQ(condition.sect, expected.sect);
        EXPECT_EQ(condition.ofChartSect, expected.sect == Sect::Night);
        EXPECT_EQ(condition.aboveHorizon, expected.aboveHorizon);
        EXPECT_EQ(condition.inSectHemisphere, expected.inSectHemisphere);
        EXPECT_EQ(condition.role, expected.role);
        // Vectors compare element by element, so the order in which the reading lists the
        // dignities is checked too.
        EXPECT_EQ(condition.dignities, expected.dignities);
    }
}

// Mercury at 295 is 15 degrees ahead of the Sun at 280, where the unchanged chart has it 15 behind
// at 265. Longitude and sign are separate fields, so each move has to set both or the body would
// contradict itself.
TEST(ChartReading, MercuryAsAnEveningStarIsNocturnalAndMarsAMinuteLaterIsInLibra) {
    NightChart night = MakeNightChart();
    night.bodies.planets[static_cast<std::size_t>(Planet::Mercury)].longitude = 295.0;
    night.bodies.planets[static_cast<std::size_t>(Planet::Mercury)].sign = 9;
    night.bodies.planets[static_cast<std::size_t>(Planet::Mars)].longitude = 180.0;
    night.bodies.planets[static_cast<std::size_t>(Planet::Mars)].sign = 6;
    const ChartReading reading = ReadChart(night.chart, night.bodies);
    EXPECT_EQ(ConditionOf(reading, Planet::Mercury).sect, Sect::Night);
    EXPECT_TRUE(ConditionOf(reading, Planet::Mercury).ofChartSect);
    const PlanetCondition& mars = ConditionOf(reading, Planet::Mars);
    EXPECT_EQ(mars.house, 1);
    EXPECT_EQ(mars.fromFortune, 2);
    EXPECT_EQ(mars.dignities, std::vector<Dignity>{Dignity::Detriment});
}

TEST(SectRoles, ByDayJupiterAndSaturnLeadTheSect) {
    const SectRoles day = RolesOfSect(Sect::Day);
    EXPECT_EQ(day.beneficOfSect, Planet::Jupiter);
    EXPECT_EQ(day.maleficOfSect, Planet::Saturn);
    EXPECT_EQ(day.beneficContrary, Planet::Venus);
    EXPECT_EQ(day.maleficContrary, Planet::Mars);
    EXPECT_EQ(RoleOf(Planet::Mars, Sect::Day), SectRole::MaleficContrary);
    EXPECT_EQ(RoleOf(Planet::Sun, Sect::Day), SectRole::None);
    EXPECT_STREQ(SectRoleName(SectRole::BeneficOfSect), "benefic of the sect");
}

// The results follow from the longitude minus the Ascendant, mod 360: from 0 up to but not
// including 180 is below, the rest above. For 350 and 300 that is 50, below; for 200 and 300 it is
// 260, above.
TEST(SectRoles, HemisphereAtTheHorizonAndAcrossAries) {
    EXPECT_TRUE(AboveHorizon(15.0, 195.0));    // the Descendant itself is above
    EXPECT_FALSE(AboveHorizon(195.0, 195.0));  // the Ascendant's degree is rising
    EXPECT_TRUE(AboveHorizon(194.99, 195.0));
    EXPECT_FALSE(AboveHorizon(350.0, 300.0));  // the signs after the rising one are below
    EXPECT_FALSE(AboveHorizon(100.0, 300.0));
    EXPECT_TRUE(AboveHorizon(200.0, 300.0));
}

struct AspectCase {
    std::int32_t from;
    std::int32_t to;
    SignAspect aspect;
};

// Distances count mod 12, so sign numbers past 11 are allowed: 23 is Pisces (11), and from there
// to 2 is 3 signs, a square. The reverse count is 12 minus the forward one, so 4 becomes 8 and
// must still be a trine.
TEST(WholeSignAspects, CountedInSignsBothWaysAndAcrossAries) {
    const std::vector<AspectCase> cases = {
        {0, 0, SignAspect::Conjunction}, {0, 1, SignAspect::Aversion},
        {0, 2, SignAspect::Sextile},     {0, 3, SignAspect::Square},
        {0, 4, SignAspect::Trine},       {0, 5, SignAspect::Aversion},
        {0, 6, SignAspect::Opposition},  {0, 7, SignAspect::Aversion},
        {0, 8, SignAspect::Trine},       {0, 9, SignAspect::Square},
        {0, 10, SignAspect::Sextile},    {0, 11, SignAspect::Aversion},
        {11, 1, SignAspect::Sextile},    {10, 1, SignAspect::Square},
        {23, 2, SignAspect::Square},     {29, 11, SignAspect::Opposition},
    };
    for (const AspectCase& c : cases) {
        EXPECT_EQ(AspectBetweenSigns(c.from, c.to), c.aspect) << c.from << " to " << c.to;
        EXPECT_EQ(AspectBetweenSigns(c.to, c.from), c.aspect) << c.to << " to " << c.from;
    }
    EXPECT_STREQ(SignAspectName(SignAspect::Aversion), "aversion");
}

// The first argument is the sign counted to, the second the sign that is place 1: 5 counted from 6
// gives (5 - 6 + 12) + 1 = 12. SignOfHouse goes the other way: house 4 from sign 10 is (10 + 3)
// mod 12 = 1.
TEST(WholeSignHouses, CountingIncludesTheFirstSign) {
    EXPECT_EQ(PlaceCountedFrom(6, 6), 1);
    EXPECT_EQ(PlaceCountedFrom(5, 6), 12);
    EXPECT_EQ(PlaceCountedFrom(0, 11), 2);
    EXPECT_EQ(PlaceCountedFrom(17, 6), 12);
    EXPECT_EQ(SignOfHouse(12, 0), 11);
    EXPECT_EQ(SignOfHouse(4, 10), 1);
}

std::vector<Planet> PlanetsOf(const std::vector<PlanetAspect>& aspects) {
    std::vector<Planet> planets;
    for (const PlanetAspect& aspect : aspects) {
        planets.push_back(aspect.planet);
    }
    return planets;
}

TEST(PeriodNotes, VirgoHoldsTheMaleficOfTheSectAndItsRulerIsSquare) {
    const ChartReading reading = ReadNightChart();
    // All three numbers are 5 mod 12, so periods one or two rounds of the zodiac later must get
    // the same notes.
    for (const std::int32_t number : {5, 17, 29}) {
        const PeriodNotes notes = NotesOfSign(reading, number);
        EXPECT_EQ(notes.sign, 5);
        EXPECT_EQ(notes.inSign, std::vector<Planet>{Planet::Mars});
        EXPECT_EQ(notes.square, std::vector<Planet>{Planet::Mercury});
        EXPECT_TRUE(notes.opposite.empty());
        // The Moon, Jupiter and Saturn stand 5, 7 and 1 signs from Virgo, in aversion, and so
        // appear in none of the lists.
        EXPECT_EQ(PlanetsOf(notes.otherAspects), (std::vector<Planet>{Planet::Sun, Planet::Venus}));
        EXPECT_EQ(notes.otherAspects[0].aspect, SignAspect::Trine);
        EXPECT_EQ(notes.otherAspects[1].aspect, SignAspect::Sextile);
        EXPECT_EQ(notes.ruler.planet, Planet::Mercury);
        EXPECT_EQ(notes.ruler.sign, 8);
        EXPECT_EQ(notes.ruler.house, 3);
        EXPECT_EQ(notes.ruler.fromFortune, 4);
        EXPECT_EQ(notes.ruler.dignities, std::vector<Dignity>{Dignity::Detriment});
        EXPECT_FALSE(notes.ruler.ofChartSect);
        EXPECT_EQ(notes.ruler.toPeriodSign, SignAspect::Square);
        EXPECT_EQ(notes.beneficOfSect.planet, Planet::Venus);
        EXPECT_EQ(notes.beneficOfSect.aspect, SignAspect::Sextile);
        EXPECT_EQ(notes.maleficOfSect.planet, Planet::Mars);
        EXPECT_EQ(notes.maleficOfSect.aspect, SignAspect::Conjunction);
    }
}

TEST(PeriodNotes, EveryRowOfAListGetsItsSignsNotes) {
    const ChartReading reading = ReadNightChart();
    std::vector<periods::PeriodRow> rows(3);
    rows[0].sign = 10;  // Aquarius: the Moon in it, ruled by Saturn in Leo opposite
    rows[1].sign = 15;  // Cancer: Venus in it, ruled by the Moon
    rows[2].sign = 6;   // Libra: empty (Mars is a minute short of it), the sect's benefic
                        // square, its malefic in aversion
    const std::vector<PeriodNotes> notes = NotesOfPeriods(reading, rows);
    // An assertion that ends the test, because the lines below index three entries.
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].inSign, std::vector<Planet>{Planet::Moon});
    EXPECT_EQ(notes[0].opposite, std::vector<Planet>{Planet::Saturn});
    EXPECT_EQ(notes[0].ruler.planet, Planet::Saturn);
    EXPECT_EQ(notes[0].ruler.toPeriodSign, SignAspect::Opposition);
    EXPECT_EQ(notes[1].sign, 3);
    EXPECT_EQ(notes[1].inSign, std::vector<Planet>{Planet::Venus});
    EXPECT_EQ(notes[1].ruler.planet, Planet::Moon);
    EXPECT_TRUE(notes[1].ruler.ofChartSect);
    EXPECT_TRUE(notes[2].inSign.empty());
    EXPECT_TRUE(IsPresent(notes[2].beneficOfSect));
    EXPECT_EQ(notes[2].beneficOfSect.aspect, SignAspect::Square);
    // A planet in aversion to the period's sign counts as not present, although it keeps its role
    // in the chart.
    EXPECT_FALSE(IsPresent(notes[2].maleficOfSect));
}

}  // namespace
}  // namespace kalvero::chart
