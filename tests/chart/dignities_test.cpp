// The dignity tables against a second table typed from the books in another shape, and the
// dignities of telling placements.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chart/dignities.h"

namespace kalvero::chart {
namespace {

// Sign index of a sign's three-letter abbreviation.
int SignOf(const std::string& name) {
    // The position in this list is the sign index, 0 for Ari to 11 for Pis, so the order must stay
    // that of the zodiac.
    static const std::vector<std::string> names = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                                   "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    // The failure is recorded without leaving the function, so a value must still be returned; -1
    // is no sign's index.
    ADD_FAILURE() << name;
    return -1;
}

// Gives each planet one letter for the compact tables below. Sun and Saturn share an initial, as
// do Moon, Mercury and Mars, so some letters come from Greek names.
Planet PlanetOf(char letter) {
    switch (letter) {
        case 'S':
            return Planet::Sun;
        case 'M':
            return Planet::Moon;
        case 'H':  // Hermes
            return Planet::Mercury;
        case 'V':
            return Planet::Venus;
        case 'A':  // Ares
            return Planet::Mars;
        case 'J':
            return Planet::Jupiter;
        case 'K':  // Kronos
            return Planet::Saturn;
        default:
            ADD_FAILURE() << letter;
            return Planet::Sun;
    }
}

// Tetrabiblos I.17: each planet's houses.
TEST(DignityTables, DomicilesAsPtolemyAssignsThemToEachPlanet) {
    const std::map<char, std::vector<std::string>> houses = {
        {'S', {"Leo"}},        {'M', {"Can"}},        {'H', {"Gem", "Vir"}}, {'V', {"Tau", "Lib"}},
        {'A', {"Ari", "Sco"}}, {'J', {"Sag", "Pis"}}, {'K', {"Cap", "Aqu"}}};
    // Two planets with one sign and five with two make 12, so an entry dropped from the table
    // above is noticed.
    int assigned = 0;
    for (const auto& [letter, signs] : houses) {
        for (const std::string& sign : signs) {
            EXPECT_EQ(DomicileLord(SignOf(sign)), PlanetOf(letter)) << sign;
            ++assigned;
        }
    }
    EXPECT_EQ(assigned, 12);
    // 12 and -1 are the nearest values outside the valid indexes 0 to 11.
    EXPECT_THROW(DomicileLord(12), std::out_of_range);
    EXPECT_THROW(DomicileLord(-1), std::out_of_range);
}

// Tetrabiblos I.19 and Dorotheus I.1: the exaltation's sign and degree; the fall opposite.
TEST(DignityTables, ExaltationsWithTheirDegrees) {
    const std::map<char, std::pair<std::string, int>> exaltations = {
        {'S', {"Ari", 19}}, {'M', {"Tau", 3}},  {'H', {"Vir", 15}}, {'V', {"Pis", 27}},
        {'A', {"Cap", 28}}, {'J', {"Can", 15}}, {'K', {"Lib", 21}}};
    for (const auto& [letter, place] : exaltations) {
        // The table is indexed by the planet's enum value, so its rows must stay in the order of
        // Planet.
        const Exaltation& table = kExaltations[static_cast<std::size_t>(PlanetOf(letter))];
        EXPECT_EQ(table.sign, SignOf(place.first)) << letter;
        EXPECT_EQ(table.degree, place.second) << letter;
    }
}

// Dorotheus I.1: the rulers of each triplicity by day, by night and the participating one.
TEST(DignityTables, DorotheanTriplicityRulers) {
    // The letters stand for day, night and participating ruler in that order: "SJK" is Sun by day,
    // Jupiter by night, Saturn participating.
    const std::map<std::string, std::string> rulers = {
        {"Ari", "SJK"}, {"Leo", "SJK"}, {"Sag", "SJK"}, {"Tau", "VMA"},
        {"Vir", "VMA"}, {"Cap", "VMA"}, {"Gem", "KHJ"}, {"Lib", "KHJ"},
        {"Aqu", "KHJ"}, {"Can", "VAM"}, {"Sco", "VAM"}, {"Pis", "VAM"}};
    for (const auto& [sign, letters] : rulers) {
        const TriplicityRulers table = TriplicityRulersOf(SignOf(sign));
        EXPECT_EQ(table.day, PlanetOf(letters[0])) << sign;
        EXPECT_EQ(table.night, PlanetOf(letters[1])) << sign;
        EXPECT_EQ(table.participating, PlanetOf(letters[2])) << sign;
    }
}

// Tetrabiblos I.20, the Egyptian bounds as Ptolemy counts them: the lord and its number of
// degrees, in order through each sign.
TEST(DignityTables, EgyptianBoundsAndEachPlanetsTotal) {
    const std::vector<std::pair<std::string, std::string>> bounds = {
        {"Ari", "J6 V6 H8 A5 K5"}, {"Tau", "V8 H6 J8 K5 A3"}, {"Gem", "H6 J6 V5 A7 K6"},
        {"Can", "A7 V6 H6 J7 K4"}, {"Leo", "J6 V5 K7 H6 A6"}, {"Vir", "H7 V10 J4 A7 K2"},
        {"Lib", "K6 H8 J7 V7 A2"}, {"Sco", "A7 V4 H8 J5 K6"}, {"Sag", "J12 V5 H4 K5 A4"},
        {"Cap", "H7 J7 V8 K4 A4"}, {"Aqu", "H7 V6 J7 A5 K5"}, {"Pis", "V12 J4 H3 A9 K2"}};
    // Sums each lord's degrees over all the signs. The five expected totals, 57, 79, 66, 82 and
    // 76, make 360, the whole circle; the Sun and the Moon hold no bounds.
    std::map<Planet, int> totals;
    for (const auto& [sign, text] : bounds) {
        const SignBounds& table = kEgyptianBounds[static_cast<std::size_t>(SignOf(sign))];
        // The text gives widths but the table stores end degrees, so the widths are summed: Aries
        // 6, 6, 8, 5, 5 becomes 6, 12, 20, 25, 30.
        int end = 0;
        std::size_t index = 0;
        for (std::size_t at = 0; at < text.size(); ++index) {
            const std::size_t space = text.find(' ', at);
            const std::string entry = text.substr(at, space - at);
            // After the last entry no space is found; substr then stops at the end of the text,
            // and moving to its size ends the loop.
            at = space == std::string::npos ? text.size() : space + 1;
            const Planet lord = PlanetOf(entry[0]);
            const int degrees = std::stoi(entry.substr(1));
            end += degrees;
            totals[lord] += degrees;
            // Fatal, unlike the other checks, because the next lines would otherwise read past the
            // end of the table.
            ASSERT_LT(index, table.size()) << sign;
            EXPECT_EQ(table[index].lord, lord) << sign << ' ' << index;
            EXPECT_EQ(table[index].endDegree, end) << sign << ' ' << index;
        }
        // The bounds must fill the sign exactly, with no gap and no overrun.
        EXPECT_EQ(end, 30) << sign;
    }
    // Each planet's bounds add up to its years (Tetrabiblos I.20, Valens III.13).
    EXPECT_EQ(totals[Planet::Saturn], 57);
    EXPECT_EQ(totals[Planet::Jupiter], 79);
    EXPECT_EQ(totals[Planet::Mars], 66);
    EXPECT_EQ(totals[Planet::Venus], 82);
    EXPECT_EQ(totals[Planet::Mercury], 76);
}

// The faces run through the planets in the Chaldean order (Saturn, Jupiter, Mars, Sun,
// Venus, Mercury, Moon), from Mars in the first face of Aries.
TEST(DignityTables, FacesInTheChaldeanOrder) {
    const std::string chaldean = "KJASVHM";
    // The sequence starts at Mars and isn't reset at a new sign. The 36 faces are five rounds of
    // seven planets plus one, so the last face of Pisces is Mars again, like the first of Aries.
    std::size_t next = chaldean.find('A');
    for (std::size_t sign = 0; sign < kSigns; ++sign) {
        for (std::size_t face = 0; face < 3; ++face) {
            EXPECT_EQ(kFaceLords[sign][face], PlanetOf(chaldean[next])) << sign << ' ' << face;
            next = (next + 1) % chaldean.size();
        }
    }
}

struct PlacementCase {
    const char* name;
    Planet planet;
    // Ecliptic longitude in degrees from the start of Aries, 30 to a sign: 155.0 is 5 degrees of
    // Virgo.
    double longitude;
    Sect sect;
    // Compared as a whole vector, so the order counts and an extra dignity fails as much as a
    // missing one.
    std::vector<Dignity> dignities;
};

// The last full arcminute of a sign, about 29.983 degrees, to test just below a sign boundary.
constexpr double k29of59 = 29.0 + 59.0 / 60.0;

class DignitiesOfPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(DignitiesOfPlacement, AreTheBooksOnes) {
    const PlacementCase& placement = GetParam();
    EXPECT_EQ(DignitiesOf(placement.planet, placement.longitude, placement.sect),
              placement.dignities);
}

using D = Dignity;
// Neighbouring cases change one input at a time. The Sun at 19 Aries loses its triplicity at
// night, when Jupiter rules it, but keeps exaltation and face. Saturn at the end of Aries has the
// last bound, 25 to 30, participates in the triplicity and is in fall; at 30.0 it is in Taurus and
// has nothing, hence the empty list. The Moon at 5 Capricorn is given by day because by night it
// would rule the triplicity as well.
INSTANTIATE_TEST_SUITE_P(
    Placements, DignitiesOfPlacement,
    ::testing::Values(
        PlacementCase{"SunExaltedAtDay",
                      Planet::Sun,
                      19.0,
                      Sect::Day,
                      {D::Exaltation, D::Triplicity, D::Face}},
        PlacementCase{
            "SunExaltedAtNight", Planet::Sun, 19.0, Sect::Night, {D::Exaltation, D::Face}},
        PlacementCase{"SaturnLastMinuteOfAries",
                      Planet::Saturn,
                      k29of59,
                      Sect::Night,
                      {D::ParticipatingTriplicity, D::Bound, D::Fall}},
        PlacementCase{"SaturnFirstMinuteOfTaurus", Planet::Saturn, 30.0, Sect::Night, {}},
        PlacementCase{"MercuryHomeAndExalted",
                      Planet::Mercury,
                      155.0,
                      Sect::Day,
                      {D::Domicile, D::Exaltation, D::Bound}},
        PlacementCase{
            "MercuryInPisces", Planet::Mercury, 345.0, Sect::Day, {D::Detriment, D::Fall}},
        PlacementCase{"MarsExaltedNight",
                      Planet::Mars,
                      298.0,
                      Sect::Night,
                      {D::Exaltation, D::ParticipatingTriplicity, D::Bound}},
        PlacementCase{"MoonInScorpioNight",
                      Planet::Moon,
                      213.0,
                      Sect::Night,
                      {D::ParticipatingTriplicity, D::Fall}},
        PlacementCase{"VenusLastMinuteOfPisces",
                      Planet::Venus,
                      330.0 + k29of59,
                      Sect::Day,
                      {D::Exaltation, D::Triplicity}},
        PlacementCase{"MoonInCapricorn", Planet::Moon, 275.0, Sect::Day, {D::Detriment}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        // GoogleTest builds the test's name from this, so case names must be unique and hold no
        // spaces or punctuation.
        return std::string(info.param.name);
    });

TEST(DignityNames, AreThePlainWords) {
    // STREQ compares the characters; EXPECT_EQ on C strings would compare their addresses.
    EXPECT_STREQ(DignityName(Dignity::ParticipatingTriplicity), "participating triplicity");
    EXPECT_STREQ(DignityName(Dignity::Fall), "fall");
}

}  // namespace
}  // namespace kalvero::chart
