#pragma once

#include <optional>
#include <vector>

#include "chart/chart_reading.h"
#include "periods/period_row.h"

class QListWidget;

namespace kalvero::app {

// Gives each period row of a list (rows[kFirstPeriodPosition + k] shows periods[k]) the notes
// of its period's sign as its tooltip; without a reading the rows have no tooltip.
void ShowPeriodNotesTips(QListWidget& list, const std::vector<periods::PeriodRow>& periods,
                         const std::optional<chart::ChartReading>& reading);

}  // namespace kalvero::app
