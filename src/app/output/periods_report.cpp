/*
 * Prepares the parts of a periods report: list rows paired with their marks, and the cast chart as
 * label and value pairs. It also holds the check that refuses a report without general rows.
 */
#include "app/output/periods_report.h"

#include "chart/zodiac_position.h"

namespace kalvero::app {

namespace {

// The lists' three header rows come before their period rows.
constexpr std::size_t kFirstPeriodRow = 3;

}  // namespace

std::vector<ReportRow> ReportRowsOf(const std::vector<std::string>& rows,
                                    const std::vector<PeriodMarks>& marks) {
    std::vector<ReportRow> reported;
    for (std::size_t row = kFirstPeriodRow; row < rows.size(); ++row) {
        // Row 3 is period 0. With five rows and one mark, row 3 takes marks[0] and row 4 gets
        // blank marks, so a short marks vector is never read past its end.
        const std::size_t period = row - kFirstPeriodRow;
        reported.push_back({QString::fromStdString(rows[row]),
                            period < marks.size() ? marks[period] : PeriodMarks{}});
    }
    return reported;
}

std::vector<std::pair<QString, QString>> ChartTableOf(const chart::Chart& chart) {
    const auto position = [](double longitude) {
        return QString::fromStdString(chart::SignPositionText(longitude));
    };
    // The order here is the order of the table's rows.
    return {{QStringLiteral("Sun"), position(chart.sun)},
            {QStringLiteral("Moon"), position(chart.moon)},
            {QStringLiteral("Ascendant"), position(chart.ascendant)},
            {QStringLiteral("Midheaven"), position(chart.midheaven)},
            {QStringLiteral("Sect"),
             chart.sect == chart::Sect::Day ? QStringLiteral("Day") : QStringLiteral("Night")},
            {QStringLiteral("Fortune"), position(chart.lots.fortune)},
            {QStringLiteral("Spirit"), position(chart.lots.spirit)}};
}

void RefuseEmptyReport(const PeriodsReport& report) {
    // Only the general rows count; level 3-4 rows alone don't make a report.
    if (report.generalRows.empty()) {
        throw EEmptyReport(reports::kNothingListed);
    }
}

}  // namespace kalvero::app
