#include "app/output/periods_report.h"

#include <QListWidget>

#include "app/listing/period_marking.h"

namespace kalvero::app {

namespace {

// The lists' three header rows come before their period rows.
constexpr int kFirstPeriodRow = 3;

}  // namespace

std::vector<ReportRow> ReportRowsOf(const QListWidget& list) {
    std::vector<ReportRow> rows;
    for (int row = kFirstPeriodRow; row < list.count(); ++row) {
        const QListWidgetItem& item = *list.item(row);
        rows.push_back({item.text(), MarksOfRow(item)});
    }
    return rows;
}

void RefuseEmptyReport(const PeriodsReport& report) {
    if (report.generalRows.empty()) {
        throw EEmptyReport(
            "There are no periods to report: list the periods first, then write the report");
    }
}

}  // namespace kalvero::app
