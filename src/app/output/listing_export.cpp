/*
 * Turns an export request into the file's text by way of the report library, and gives each format
 * its filter and suffix for the file question. Nothing here touches the disk.
 */
#include "app/output/listing_export.h"

#include "reports/period_report.h"

namespace kalvero::app {

std::string ListingExportText(const periods::GeneralList& list, const std::string& name,
                              const periods::RowStyle& style, const ListingExportRequest& request) {
    if (list.periods.empty()) {
        // With no periods passed, the library's own check throws its EEmptyReport.
        reports::CheckReportHasPeriods({});
    }
    const reports::ReportLevels levels =
        request.allLevels ? reports::ReportLevels::All : reports::ReportLevels::UpToSub;
    // The braces fill the options by position, so their order must match the library's struct.
    return reports::ListingReportText(list, name, style,
                                      {request.format, levels, request.fortuneSign, request.stamp,
                                       request.ruleSet, request.birth, request.span});
}

QString ListingFileFilter(ListingFormat format) {
    switch (format) {
        case ListingFormat::Csv:
            return QStringLiteral("CSV files (*.csv)");
        case ListingFormat::Json:
            return QStringLiteral("JSON files (*.json)");
        case ListingFormat::Calendar:
            // Calendar leaves the switch for the final return, so every path returns a filter.
            break;
    }
    return QStringLiteral("iCalendar files (*.ics)");
}

QString ListingFileSuffix(ListingFormat format) {
    switch (format) {
        case ListingFormat::Csv:
            return QStringLiteral(".csv");
        case ListingFormat::Json:
            return QStringLiteral(".json");
        case ListingFormat::Calendar:
            break;
    }
    return QStringLiteral(".ics");
}

}  // namespace kalvero::app
