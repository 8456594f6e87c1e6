#pragma once

// Queens, New York, 14 June 1946, 10:54 EDT: a day chart with Leo rising, cast by the chart
// core with its bodies (mean nodes), for the window tests that draw from a known chart.
#include "chart/chart.h"
#include "chart/planets.h"

namespace kalvero::testing {

struct QueensChart {
    chart::Chart chart;
    chart::ChartBodies bodies;
};

inline QueensChart CastQueensChart() {
    chart::ChartInput input;
    input.local = {1946, 6, 14, 10, 54, 0};
    input.latitude = 40.7;
    input.longitude = -73.83;
    input.zone = "America/New_York";
    const chart::Ephemeris ephemeris;
    QueensChart queens;
    queens.chart = chart::CastChart(input, ephemeris);
    queens.bodies =
        chart::PlaceBodies(ephemeris, queens.chart.time.julianDay, chart::NodeKind::Mean, false);
    return queens;
}

}  // namespace kalvero::testing
