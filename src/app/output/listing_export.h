#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <string>

#include "periods/period_listing.h"
#include "periods/rule_choices.h"
#include "reports/listing_report.h"

namespace kalvero::app {

// The file formats the whole listing is exported in.
using ListingFormat = reports::ReportFile;

// What an export of the whole listing holds.
struct ListingExportRequest {
    ListingFormat format = ListingFormat::Csv;
    bool allLevels = false;            // levels 1 to 4, else levels 1 and 2
    int fortuneSign = 0;               // sign index the angles and peaks are counted from
    std::chrono::sys_seconds stamp{};  // when the file is made (the calendar's DTSTAMP), UTC
    std::string ruleSet = std::string(periods::kDefaultRuleSetName);  // the rules' set's name
    reports::ReportBirth birth{};               // the birth's place and clock, as far as known
    std::optional<reports::ReportSpan> span{};  // only the periods in force at some time of it
};

// The listing's periods as the report library writes them (the same files as the command
// line's `periods --format csv|json|ics --levels 1-2|1-4`). Throws reports::EEmptyReport for a
// listing of no periods, reports::ECalendarRange for a period a calendar cannot hold.
std::string ListingExportText(const periods::GeneralList& list, const std::string& name,
                              const periods::RowStyle& style, const ListingExportRequest& request);

// For the file question: "CSV files (*.csv)", "listing.csv"; and the file's suffix ".csv".
QString ListingFileFilter(ListingFormat format);
QString ListingFileSuffix(ListingFormat format);

}  // namespace kalvero::app
