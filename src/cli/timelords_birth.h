#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "chart/chart.h"
#include "chart/lot_names.h"
#include "cli/options.h"
#include "periods/birth_moment.h"
#include "periods/rule_choices.h"

namespace kalvero::store {
class BirthStore;
class UtcClock;
}  // namespace kalvero::store

namespace kalvero::cli {

// The birth the time lords are found for: a saved one (--birth ID [--db PATH]) or the date,
// time and place options, never both.
struct TimeLordsBirth {
    chart::ChartInput input;
    periods::BirthDate date;
    double timeOfDay = 0.0;  // fraction of the day, from the local time
    bool looseBondMajor = false;
    std::optional<chart::Lot> startLot;                 // the lot a saved birth starts from
    std::string ruleSet{periods::kDefaultRuleSetName};  // a saved birth's own set
};

// The births file the options need (a saved birth, or a saved rule set by --rules), else
// nullptr; `clock` must outlive it. Throws UsageError for --db without either.
std::unique_ptr<store::BirthStore> TimeLordsBirthsFile(const ParsedOptions& options,
                                                       const store::UtcClock& clock,
                                                       std::ostream& notes);

// Throws UsageError for a wrong combination of options, runtime errors for a saved birth that
// lacks its place, the births file's errors, and the chart options' errors. `births` is the
// file TimeLordsBirthsFile opened.
TimeLordsBirth ReadTimeLordsBirth(const ParsedOptions& options, const store::BirthStore* births,
                                  std::ostream& notes);

// Adds --birth, --db, --date, --time and the chart's place options to a table.
void AddTimeLordsBirthOptions(OptionTable& table);

}  // namespace kalvero::cli
