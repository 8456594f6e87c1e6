#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "chart/chart.h"
#include "chart/lot_names.h"
#include "cli/options.h"
#include "periods/birth_moment.h"

namespace kalvero::cli {

// The birth the time lords are found for: a saved one (--birth ID [--db PATH]) or the date,
// time and place options, never both.
struct TimeLordsBirth {
    chart::ChartInput input;
    periods::BirthDate date;
    double timeOfDay = 0.0;  // fraction of the day, from the local time
    bool looseBondMajor = false;
    std::optional<chart::Lot> startLot;  // the lot a saved birth starts from
};

// Throws UsageError for a wrong combination of options, runtime errors for a saved birth that
// lacks its place, and the chart options' errors.
TimeLordsBirth ReadTimeLordsBirth(const ParsedOptions& options, std::ostream& notes);

// Adds --birth, --db, --date, --time and the chart's place options to a table.
void AddTimeLordsBirthOptions(OptionTable& table);

}  // namespace kalvero::cli
