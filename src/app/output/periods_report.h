#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/listing/period_marks.h"
#include "app/timeline/timeline_model.h"
#include "app/wheel/chart_wheel_model.h"
#include "chart/chart.h"
#include "reports/empty_report.h"

namespace kalvero::app {

// A report was asked of a list that holds no periods. The message says what to do first.
using EEmptyReport = reports::EEmptyReport;

// One row of a list as a report shows it: its text as the list shows it, and its marks.
struct ReportRow {
    QString text;
    PeriodMarks marks;
};

// What a report of the periods holds, from the window as it stands.
struct PeriodsReport {
    QString title;                                   // "Periods of NAME"
    std::vector<std::pair<QString, QString>> facts;  // ("Birth date", "2/24/2016"), ...
    QString rules;                                   // the rules line
    // How the peaks were counted and graded when the rules differ from the default ones, in
    // place of the key's own words for the peaks; empty under the default rules.
    QString peaksKey;
    QString generalHeading;
    std::vector<ReportRow> generalRows;  // the general list's period rows
    QString level34Heading;              // empty when no level 3-4 list is open
    std::vector<ReportRow> level34Rows;
    // The cast chart in a small table, ("Sun", "23°16′ Gemini"), ...; empty without a chart.
    std::vector<std::pair<QString, QString>> chart;
    ChartWheelModel wheel;  // the birth chart's wheel, on a page of its own; empty without a chart
    // The timeline as the window draws it, with the sub-periods of general period
    // `timelineChosen` (-1 for none), on a page of its own; empty without a listing.
    TimelineModel timeline;
    int timelineChosen = -1;
};

// The table of a cast chart: Sun, Moon, Ascendant, Midheaven (degrees and minutes in the sign),
// sect ("Day" or "Night"), Lot of Fortune and Lot of Spirit.
std::vector<std::pair<QString, QString>> ChartTableOf(const chart::Chart& chart);

// The period rows of a list (from the first row below its three header rows) with the marks of
// their periods, one entry per period.
std::vector<ReportRow> ReportRowsOf(const std::vector<std::string>& rows,
                                    const std::vector<PeriodMarks>& marks);

// Throws EEmptyReport when the report has no general period rows.
void RefuseEmptyReport(const PeriodsReport& report);

}  // namespace kalvero::app
