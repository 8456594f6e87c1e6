#pragma once

#include <array>
#include <string_view>

#include "chart/lot_names.h"
#include "chart/sect.h"

namespace kalvero::chart {

// Where the authors give two formulas for the Lots of Eros and of Necessity.
enum class ErosNecessityFormula {
    // Eros from Spirit to Venus, Necessity from Mercury to Fortune (the default).
    Paulus,
    // Eros from Fortune to Spirit, Necessity from Spirit to Fortune.
    Valens,
};

// The source of each choice, in one line.
std::string_view ErosNecessitySource(ErosNecessityFormula formula);

// The rules the lots are computed by.
struct LotRules {
    bool reverseAtNight = true;  // by night each distance is taken the other way round
    ErosNecessityFormula erosNecessity = ErosNecessityFormula::Paulus;
};

// The points the lots are computed from: ecliptic longitudes of date, degrees.
struct LotPoints {
    double ascendant = 0.0;
    double sun = 0.0;
    double moon = 0.0;
    double mercury = 0.0;
    double venus = 0.0;
    double mars = 0.0;
    double jupiter = 0.0;
    double saturn = 0.0;
};

// Every lot's longitude, 0 to 360, indexed by Lot. A lot "from A to B" is the Ascendant plus the
// distance from A forward to B (B - A), by night, when reversed, the Ascendant plus A - B.
// Fortune and Spirit are as ComputeLots gives them, and the lots taken from them use them as
// they are for the sect.
std::array<double, kLotCount> ComputeAllLots(const LotPoints& points, Sect sect,
                                             const LotRules& rules);

}  // namespace kalvero::chart
