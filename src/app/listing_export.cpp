/*
 * Turns a general list into the text of an export file and names the file type that goes with it.
 * Each format starts from the same PeriodReport, which is built and checked before the format is
 * chosen. CSV and JSON are then written straight from the report, while the calendar needs a
 * request of its own. The filter and the suffix follow the same format value, so a new format has
 * to be added in all three switches.
 */
#include "app/listing_export.h"

#include "reports/ical_report.h"
#include "reports/period_report.h"
#include "reports/table_reports.h"

namespace kalvero::app {

std::string ListingExportText(const periods::GeneralList& list, const std::string& name,
                              const periods::RowStyle& style, const ListingExportRequest& request) {
    const bool calendar = request.format == ListingFormat::Calendar;
    const reports::ReportLevels levels =
        request.allLevels ? reports::ReportLevels::All : reports::ReportLevels::UpToSub;
    // The levels chosen here bound what every writer can show; the last flag tells the builder
    // that the report is meant for a calendar.
    const reports::PeriodReport report =
        reports::BuildPeriodReport(list, name, style, {levels, request.fortuneSign, calendar});
    reports::CheckReportHasPeriods(report);
    switch (request.format) {
        case ListingFormat::Csv:
            return reports::PeriodCsv(report);
        case ListingFormat::Json:
            return reports::PeriodJson(report);
        case ListingFormat::Calendar:
            break;
    }
    reports::CalendarRequest calendarRequest;
    calendarRequest.stamp = request.stamp;
    // Levels 3 and 4 are added to the levels a calendar request starts with, matching the deeper
    // report built above.
    if (request.allLevels) {
        calendarRequest.levels.insert({periods::PeriodLevel::Level3, periods::PeriodLevel::Level4});
    }
    return reports::PeriodCalendar(report, calendarRequest);
}

QString ListingFileFilter(ListingFormat format) {
    switch (format) {
        case ListingFormat::Csv:
            return QStringLiteral("CSV files (*.csv)");
        case ListingFormat::Json:
            return QStringLiteral("JSON files (*.json)");
        case ListingFormat::Calendar:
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
