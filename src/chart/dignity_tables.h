#pragma once

#include <array>
#include <cstddef>

#include "chart/planets.h"

namespace kalvero::chart {

// The tables of the essential dignities, indexed by sign index (0 Aries to 11 Pisces) or by
// Planet. Each table names its source where it is defined.

inline constexpr std::size_t kSigns = 12;

// The lord of each sign's domicile.
extern const std::array<Planet, kSigns> kDomicileLords;

// Each planet's exaltation: the sign and the degree of the sign (1 to 30) it is exalted in.
struct Exaltation {
    int sign;
    int degree;
};
extern const std::array<Exaltation, kPlanetCount> kExaltations;

// The rulers of a triplicity: by day, by night, and the participating one.
struct TriplicityRulers {
    Planet day;
    Planet night;
    Planet participating;
};
// Indexed by triplicity: 0 fire (Aries, Leo, Sagittarius), 1 earth, 2 air, 3 water; a sign's
// triplicity is its index modulo 4.
extern const std::array<TriplicityRulers, 4> kTriplicityRulers;

// One bound (term): its lord up to the degree where it ends (the next bound begins there).
struct Bound {
    int endDegree;  // 1 to 30
    Planet lord;
};
using SignBounds = std::array<Bound, 5>;
extern const std::array<SignBounds, kSigns> kEgyptianBounds;

// The lords of each sign's three faces (decans) of ten degrees.
extern const std::array<std::array<Planet, 3>, kSigns> kFaceLords;

}  // namespace kalvero::chart
