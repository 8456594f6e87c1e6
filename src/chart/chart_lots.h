#pragma once

#include <array>
#include <cstdint>

#include "chart/chart.h"
#include "chart/lot_formulas.h"

namespace kalvero::chart {

// Every lot of a cast chart (longitudes by Lot), from its Ascendant and planets.
std::array<double, kLotCount> ChartLots(const Chart& chart, const LotRules& rules);

// The sign index of one lot of a cast chart.
std::int32_t ChartLotSign(const Chart& chart, Lot lot, const LotRules& rules);

}  // namespace kalvero::chart
