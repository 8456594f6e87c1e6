#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "chart/chart.h"
#include "chart/dignities.h"
#include "chart/planets.h"
#include "chart/sect_roles.h"

namespace kalvero::chart {

// What a traditional reading takes from one planet of a chart.
struct PlanetCondition {
    PlacedBody place;
    Planet planet = Planet::Sun;
    int house = 1;        // whole-sign house, 1 to 12
    int fromFortune = 1;  // place counted from the Lot of Fortune's sign, 1 to 12
    std::vector<Dignity> dignities;
    Sect sect = Sect::Day;  // the planet's own sect
    bool ofChartSect = false;
    bool aboveHorizon = false;
    bool inSectHemisphere = false;
    SectRole role = SectRole::None;
};

// A chart read by whole signs: its rising and Fortune signs, the sign of each house, the sect
// roles and each of the seven planets' condition.
struct ChartReading {
    Sect sect = Sect::Day;
    std::int32_t risingSign = 0;
    std::int32_t fortuneSign = 0;
    std::array<std::int32_t, 12> houseSigns{};  // houseSigns[h - 1] is the sign of house h
    SectRoles roles;
    std::array<PlanetCondition, kPlanetCount> planets;  // in the Planet order
};

// The reading of a chart with its planets placed at the chart's moment (see PlaceBodies).
ChartReading ReadChart(const Chart& chart, const ChartBodies& bodies);

const PlanetCondition& ConditionOf(const ChartReading& reading, Planet planet);

}  // namespace kalvero::chart
