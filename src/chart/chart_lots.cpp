/*
 * Gathers a chart's angles, lights and placed planets into one set of points for ComputeAllLots;
 * ChartLotSign runs the same computation and reduces a single entry to its sign.
 */
#include "chart/chart_lots.h"

#include "chart/zodiac_position.h"

namespace kalvero::chart {

std::array<double, kLotCount> ChartLots(const Chart& chart, const ChartBodies& bodies,
                                        const LotRules& rules) {
    const auto at = [&](Planet planet) { return PlaceOf(bodies.planets, planet).longitude; };
    // The points are given by position, so this order must follow the fields of LotPoints; two
    // swapped longitudes would still compile.
    const LotPoints points{chart.ascendant,     chart.sun,         chart.moon,
                           at(Planet::Mercury), at(Planet::Venus), at(Planet::Mars),
                           at(Planet::Jupiter), at(Planet::Saturn)};
    return ComputeAllLots(points, chart.sect, rules);
}

std::int32_t ChartLotSign(const Chart& chart, const ChartBodies& bodies, Lot lot,
                          const LotRules& rules) {
    return SignOfLongitude(ChartLots(chart, bodies, rules)[static_cast<std::size_t>(lot)]);
}

}  // namespace kalvero::chart
