#pragma once

#include <array>
#include <cstdint>

#include "chart/chart.h"
#include "chart/lot_formulas.h"
#include "chart/planets.h"

namespace kalvero::chart {

// Every lot of a cast chart (longitudes by Lot), from its Ascendant, lights and the planets
// placed for its moment (PlaceBodies).
std::array<double, kLotCount> ChartLots(const Chart& chart, const ChartBodies& bodies,
                                        const LotRules& rules);

// The sign index of one lot of a cast chart.
std::int32_t ChartLotSign(const Chart& chart, const ChartBodies& bodies, Lot lot,
                          const LotRules& rules);

}  // namespace kalvero::chart
