#pragma once
// The side of a doubled local hour as a birth record keeps it, and as the chart's conversion
// takes it: a record that chose no side is one whose conversion refuses a doubled hour.
#include "chart/civil_time.h"
#include "store/birth_record.h"

namespace kalvero::store {

chart::Fold ChartFoldOf(Fold fold);
Fold StoredFoldOf(chart::Fold fold);

}  // namespace kalvero::store
