#pragma once
// The whole listing as one report file: a CSV table, a JSON document or an iCalendar file,
// with the general and sub-periods or with every level. The window's export and the command
// line's `periods --format csv|json|ics` write the same text through it.
#include <chrono>
#include <optional>
#include <string>

#include "periods/period_listing.h"
#include "reports/period_report.h"

namespace kalvero::reports {

enum class ReportFile { Csv, Json, Calendar };

struct ListingReportRequest {
    ReportFile file = ReportFile::Csv;
    ReportLevels levels = ReportLevels::UpToSub;
    int fortuneSign = 0;               // sign index the angles and peaks are counted from
    std::chrono::sys_seconds stamp{};  // when the file is made (the calendar's DTSTAMP), UTC
    std::string ruleSet = std::string(periods::kDefaultRuleSetName);  // the rules' set's name
    ReportBirth birth{};               // the birth's place and clock, as far as known
    std::optional<ReportSpan> span{};  // only the periods in force at some time of it
};

// Throws ECalendarRange for a period a calendar cannot hold, std::invalid_argument for a span
// that does not end after it begins.
std::string ListingReportText(const periods::GeneralList& list, const std::string& name,
                              const periods::RowStyle& style, const ListingReportRequest& request);

}  // namespace kalvero::reports
