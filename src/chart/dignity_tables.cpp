#include "chart/dignity_tables.h"

namespace kalvero::chart {

namespace {

constexpr Planet Sun = Planet::Sun;
constexpr Planet Moon = Planet::Moon;
constexpr Planet Mercury = Planet::Mercury;
constexpr Planet Venus = Planet::Venus;
constexpr Planet Mars = Planet::Mars;
constexpr Planet Jupiter = Planet::Jupiter;
constexpr Planet Saturn = Planet::Saturn;

}  // namespace

// Ptolemy, Tetrabiblos, trans. Robbins (Loeb, 1940), I.17.
const std::array<Planet, kSigns> kDomicileLords = {Mars,  Venus, Mercury, Moon,   Sun,    Mercury,
                                                   Venus, Mars,  Jupiter, Saturn, Saturn, Jupiter};

// Ptolemy, Tetrabiblos, trans. Robbins (Loeb, 1940), I.19; the degrees after Dorotheus,
// Carmen Astrologicum, trans. Pingree (1976), I.1. In the Planet order, signs 0 Aries to 11.
const std::array<Exaltation, kPlanetCount> kExaltations = {{
    {0, 19},   // Sun in Aries
    {1, 3},    // Moon in Taurus
    {5, 15},   // Mercury in Virgo
    {11, 27},  // Venus in Pisces
    {9, 28},   // Mars in Capricorn
    {3, 15},   // Jupiter in Cancer
    {6, 21},   // Saturn in Libra
}};

// Dorotheus, Carmen Astrologicum, trans. Pingree (1976), I.1.
const std::array<TriplicityRulers, 4> kTriplicityRulers = {{
    {Sun, Jupiter, Saturn},      // fire
    {Venus, Moon, Mars},         // earth
    {Saturn, Mercury, Jupiter},  // air
    {Venus, Mars, Moon},         // water
}};

// The Egyptian bounds: Ptolemy, Tetrabiblos, trans. Robbins (Loeb, 1940), I.20.
const std::array<SignBounds, kSigns> kEgyptianBounds = {{
    {{{6, Jupiter}, {12, Venus}, {20, Mercury}, {25, Mars}, {30, Saturn}}},   // Aries
    {{{8, Venus}, {14, Mercury}, {22, Jupiter}, {27, Saturn}, {30, Mars}}},   // Taurus
    {{{6, Mercury}, {12, Jupiter}, {17, Venus}, {24, Mars}, {30, Saturn}}},   // Gemini
    {{{7, Mars}, {13, Venus}, {19, Mercury}, {26, Jupiter}, {30, Saturn}}},   // Cancer
    {{{6, Jupiter}, {11, Venus}, {18, Saturn}, {24, Mercury}, {30, Mars}}},   // Leo
    {{{7, Mercury}, {17, Venus}, {21, Jupiter}, {28, Mars}, {30, Saturn}}},   // Virgo
    {{{6, Saturn}, {14, Mercury}, {21, Jupiter}, {28, Venus}, {30, Mars}}},   // Libra
    {{{7, Mars}, {11, Venus}, {19, Mercury}, {24, Jupiter}, {30, Saturn}}},   // Scorpio
    {{{12, Jupiter}, {17, Venus}, {21, Mercury}, {26, Saturn}, {30, Mars}}},  // Sagittarius
    {{{7, Mercury}, {14, Jupiter}, {22, Venus}, {26, Saturn}, {30, Mars}}},   // Capricorn
    {{{7, Mercury}, {13, Venus}, {20, Jupiter}, {25, Mars}, {30, Saturn}}},   // Aquarius
    {{{12, Venus}, {16, Jupiter}, {19, Mercury}, {28, Mars}, {30, Saturn}}},  // Pisces
}};

// The faces in the Chaldean order from Mars in the first face of Aries: Firmicus Maternus,
// Mathesis, trans. Holden (2011), II.4.
const std::array<std::array<Planet, 3>, kSigns> kFaceLords = {{
    {Mars, Sun, Venus},       // Aries
    {Mercury, Moon, Saturn},  // Taurus
    {Jupiter, Mars, Sun},     // Gemini
    {Venus, Mercury, Moon},   // Cancer
    {Saturn, Jupiter, Mars},  // Leo
    {Sun, Venus, Mercury},    // Virgo
    {Moon, Saturn, Jupiter},  // Libra
    {Mars, Sun, Venus},       // Scorpio
    {Mercury, Moon, Saturn},  // Sagittarius
    {Jupiter, Mars, Sun},     // Capricorn
    {Venus, Mercury, Moon},   // Aquarius
    {Saturn, Jupiter, Mars},  // Pisces
}};

}  // namespace kalvero::chart
