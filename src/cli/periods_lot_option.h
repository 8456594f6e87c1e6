#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "chart/chart_reading.h"
#include "chart/lot_formulas.h"
#include "chart/lot_names.h"
#include "cli/options.h"
#include "periods/birth_moment.h"
#include "periods/period_rules.h"
#include "reports/period_report.h"

namespace kalvero::cli {

// --lot NAME (any lot of chart/lot_names.h) with the chart's place options: the long names of
// the signs of that lot (the starting sign) and of the Lot of Fortune (from which the periods'
// angles and peaks count) in the birth's chart, every lot's sign, and the chart read by whole
// signs, the birth read from the listing's date and time text. Nothing when neither --lot nor
// --lots is given. Throws UsageError for --lot with --sign, --lot without a place, a place
// without --lot (unless the rules reckon in universal time, which read the place's zone) or an
// unknown lot name; the chart's errors for bad birth data. With --lots instead of --lot, `start`
// is empty and the listing keeps its own starting sign. The rules choose the lots' formulas by
// night, those of Eros and Necessity, and whether Spirit moves on from Fortune's sign.
struct LotSigns {
    std::string start;
    std::string fortune;
    std::array<std::int32_t, chart::kLotCount> lots{};  // every lot's sign index, by Lot
    chart::ChartReading reading;                        // the birth chart, for the periods' notes
    reports::ReportBirth birth;  // the chart's place and clock, for the data exports
};
std::optional<LotSigns> ChartLotSigns(const ParsedOptions& options, const periods::BirthDate& birth,
                                      const std::string& timeText,
                                      const periods::PeriodRules& rules, std::ostream& notes);

}  // namespace kalvero::cli
