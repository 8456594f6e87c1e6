#pragma once

#include <cstdint>
#include <vector>

#include "chart/dignity_tables.h"
#include "chart/planets.h"
#include "chart/sect.h"

namespace kalvero::chart {

// An essential dignity or debility a planet has by where it stands.
enum class Dignity {
    Domicile,
    Exaltation,
    Triplicity,               // the triplicity's ruler of the chart's sect
    ParticipatingTriplicity,  // the triplicity's participating ruler
    Bound,
    Face,
    Detriment,
    Fall,
};

// "domicile", "exaltation", "triplicity", "participating triplicity", "bound", "face",
// "detriment", "fall".
const char* DignityName(Dignity dignity);

// The lords of a sign index (0 to 11; any other number throws std::out_of_range).
Planet DomicileLord(std::int32_t sign);
TriplicityRulers TriplicityRulersOf(std::int32_t sign);

// The lords of the bound and the face holding an ecliptic longitude (degrees). A longitude
// is placed by its whole arc minutes, as its sign is: 29°59.9′ lies in the last bound.
Planet BoundLord(double longitude);
Planet FaceLord(double longitude);

// The dignities and then the debilities of a planet at a longitude in a chart of the given
// sect, in the order of Dignity; empty when it has none.
std::vector<Dignity> DignitiesOf(Planet planet, double longitude, Sect sect);

}  // namespace kalvero::chart
