/*
 * Builds one period report from the listing and hands it to the CSV, JSON or calendar writer that
 * the request names.
 */
#include "reports/listing_report.h"

#include "reports/ical_report.h"
#include "reports/table_reports.h"

namespace kalvero::reports {

std::string ListingReportText(const periods::GeneralList& list, const std::string& name,
                              const periods::RowStyle& style, const ListingReportRequest& request) {
    const bool calendar = request.file == ReportFile::Calendar;
    // Only the calendar asks for the first sub-periods as entries of their own; the tables let the
    // general row stand for them.
    const PeriodReport report = BuildPeriodReport(list, name, style,
                                                  {request.levels, request.fortuneSign, calendar,
                                                   request.ruleSet, request.birth, request.span});
    switch (request.file) {
        case ReportFile::Csv:
            return PeriodCsv(report);
        case ReportFile::Json:
            return PeriodJson(report);
        case ReportFile::Calendar:
            break;
    }
    CalendarRequest calendarRequest;
    calendarRequest.stamp = request.stamp;
    // The calendar request starts with general and sub-periods only, so the deeper levels the
    // report holds must be asked for again here.
    if (request.levels == ReportLevels::All) {
        calendarRequest.levels.insert({periods::PeriodLevel::Level3, periods::PeriodLevel::Level4});
    }
    return PeriodCalendar(report, calendarRequest);
}

}  // namespace kalvero::reports
