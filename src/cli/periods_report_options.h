#pragma once

#include <optional>
#include <string>

#include "cli/options.h"
#include "reports/period_report.h"

namespace kalvero::cli {

// The options of `kalvero-cli periods` beyond the window's inputs: the moment to find the
// active periods at, Fortune's sign for the peaks, the levels a report opens and the file it
// goes to.
struct PeriodsReportOptions {
    std::optional<std::string> at;                // --at, as given
    std::optional<int> fortuneSign;               // --fortune-sign, a sign index
    std::optional<reports::ReportLevels> levels;  // --levels
    std::optional<std::string> output;            // --output FILE
    std::optional<std::string> from;              // --from, as given
    std::optional<std::string> to;                // --to, as given
};

// Their entries for the option table, their lines for the usage text.
void AddReportOptions(OptionTable& table);
extern const char* const kReportOptionsUsage;

// Throws UsageError for a Fortune sign that names no sign or levels other than 1-2 and 1-4.
PeriodsReportOptions ReadReportOptions(const ParsedOptions& options);

}  // namespace kalvero::cli
