/*
 * Finds the lords of a sign, bound or face in the dignity tables and tests a planet against them.
 * Sign lookups go through SignSlot, which rejects a bad index before it reaches a table. Bounds
 * and faces share ArcMinutesInSign, so they cut the zodiac on the same whole minutes as the signs.
 * DignitiesOf combines these lookups into one ordered list.
 */
#include "chart/dignities.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "chart/lots.h"
#include "chart/zodiac_position.h"

namespace kalvero::chart {

namespace {

constexpr std::int32_t kOppositeSigns = 6;

std::size_t SignSlot(std::int32_t sign) {
    if (sign < 0 || sign >= static_cast<std::int32_t>(kSigns)) {
        throw std::out_of_range("A sign index must lie from 0 to 11, not " + std::to_string(sign));
    }
    return static_cast<std::size_t>(sign);
}

// Whole arc minutes into the sign, 0 to 1799, as SignOfLongitude counts them.
long ArcMinutesInSign(double longitude) {
    // Longitude 59.99 floors to 3599 minutes; less 1800 for sign 1, that leaves 1799. A result
    // outside the sign falls back to 0, which keeps the face index within 0 to 2.
    const std::int32_t sign = SignOfLongitude(longitude);
    const double inSign = std::floor(Normalized360(longitude) * 60.0) - sign * 30.0 * 60.0;
    return inSign >= 0.0 && inSign < 1800.0 ? static_cast<long>(inSign) : 0;
}

// The remainder wraps past the last sign: 8 gives 14 % 12 = 2.
std::int32_t Opposite(std::int32_t sign) {
    return (sign + kOppositeSigns) % static_cast<std::int32_t>(kSigns);
}

bool IsDomicileLord(Planet planet, std::int32_t sign) {
    return DomicileLord(sign) == planet;
}

}  // namespace

const char* DignityName(Dignity dignity) {
    switch (dignity) {
        case Dignity::Domicile:
            return "domicile";
        case Dignity::Exaltation:
            return "exaltation";
        case Dignity::Triplicity:
            return "triplicity";
        case Dignity::ParticipatingTriplicity:
            return "participating triplicity";
        case Dignity::Bound:
            return "bound";
        case Dignity::Face:
            return "face";
        case Dignity::Detriment:
            return "detriment";
        case Dignity::Fall:
            return "fall";
    }
    return "";
}

Planet DomicileLord(std::int32_t sign) {
    return kDomicileLords[SignSlot(sign)];
}

// Signs of one triplicity lie four apart, so the remainder by 4 picks the row: signs 0, 4 and 8
// share row 0.
TriplicityRulers TriplicityRulersOf(std::int32_t sign) {
    return kTriplicityRulers[SignSlot(sign) % kTriplicityRulers.size()];
}

Planet BoundLord(double longitude) {
    const SignBounds& bounds = kEgyptianBounds[SignSlot(SignOfLongitude(longitude))];
    const long minutes = ArcMinutesInSign(longitude);
    // End degrees are exclusive and ascending, so the first match is the right bound. In sign 0,
    // 5°59′ is 359 minutes and belongs to Jupiter, while 6°00′ is 360 and passes to Venus.
    for (const Bound& bound : bounds) {
        if (minutes < bound.endDegree * 60L) {
            return bound.lord;
        }
    }
    return bounds.back().lord;
}

Planet FaceLord(double longitude) {
    // Each face spans 600 minutes: 599 gives face 0, 600 gives face 1 and 1799 gives face 2.
    const auto face = static_cast<std::size_t>(ArcMinutesInSign(longitude) / (10 * 60));
    return kFaceLords[SignSlot(SignOfLongitude(longitude))].at(face);
}

// The add calls follow the order of Dignity, which callers are promised, so a new test belongs at
// its enum position. Mercury at 155° (sign 5, 5°00′) gets Domicile, Exaltation and Bound.
// Exaltation goes by sign alone; the table's degree is not consulted.
std::vector<Dignity> DignitiesOf(Planet planet, double longitude, Sect sect) {
    const std::int32_t sign = SignOfLongitude(longitude);
    const Exaltation exaltation = kExaltations[static_cast<std::size_t>(planet)];
    const TriplicityRulers triplicity = TriplicityRulersOf(sign);
    std::vector<Dignity> dignities;
    const auto add = [&dignities](bool has, Dignity dignity) {
        if (has) {
            dignities.push_back(dignity);
        }
    };
    add(IsDomicileLord(planet, sign), Dignity::Domicile);
    add(exaltation.sign == sign, Dignity::Exaltation);
    add((sect == Sect::Day ? triplicity.day : triplicity.night) == planet, Dignity::Triplicity);
    add(triplicity.participating == planet, Dignity::ParticipatingTriplicity);
    add(BoundLord(longitude) == planet, Dignity::Bound);
    add(FaceLord(longitude) == planet, Dignity::Face);
    // Debilities mirror the dignities across the zodiac: the Sun, exalted in sign 0, has its fall
    // in sign 6.
    add(IsDomicileLord(planet, Opposite(sign)), Dignity::Detriment);
    add(Opposite(exaltation.sign) == sign, Dignity::Fall);
    return dignities;
}

}  // namespace kalvero::chart
