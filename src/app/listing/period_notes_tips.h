#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "chart/chart_reading.h"
#include "periods/period_row.h"

namespace kalvero::app {

// The tooltips of a list's rows (rows[kFirstPeriodPosition + k] shows periods[k]): each period
// row the notes of its period's sign, every other row none; without a reading no row has one.
QStringList PeriodNotesTips(int rowCount, const std::vector<periods::PeriodRow>& periods,
                            const std::optional<chart::ChartReading>& reading);

}  // namespace kalvero::app
