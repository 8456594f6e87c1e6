#pragma once
// The traditional chart's results of `kalvero-cli chart`: the planets with their houses,
// dignities and sect, the nodes, the whole-sign houses and the sect roles, each one key whose
// JSON value is an array or object and whose text line lists the same briefly.
#include <vector>

#include "chart/chart_reading.h"
#include "chart/planets.h"
#include "cli/key_value_output.h"

namespace kalvero::cli {

// The keys "planets", "nodes", "houses" and "sect_roles", in that order.
std::vector<KeyValue> ChartReadingResults(const chart::ChartBodies& bodies,
                                          const chart::ChartReading& reading);

}  // namespace kalvero::cli
