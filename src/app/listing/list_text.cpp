/*
 * Builds a list's text in two layers: MarkedRows pairs row texts with their marks, and ListText
 * puts the header above them. The overloads without chosen rows pass every row index to the
 * others, so both paths share one format.
 */
#include "app/listing/list_text.h"

#include <numeric>
#include <optional>

#include "app/listing/period_marks.h"
#include "app/listing/period_rows_model.h"
#include "reports/listing_text.h"

namespace kalvero::app {

namespace {

std::vector<int> EveryRow(const PeriodRowsModel& list) {
    std::vector<int> rows(static_cast<std::size_t>(list.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

}  // namespace

std::vector<std::string> MarkedRows(const PeriodRowsModel& list) {
    return MarkedRows(list, EveryRow(list));
}

std::vector<std::string> MarkedRows(const PeriodRowsModel& list, const std::vector<int>& chosen) {
    std::vector<std::string> rows;
    std::vector<std::optional<reports::RowMarks>> marks;
    rows.reserve(chosen.size());
    marks.reserve(chosen.size());
    for (const int row : chosen) {
        rows.push_back(list.RowText(row).toStdString());
        if (list.HasMarks(row)) {
            const PeriodMarks shown = list.MarksOfRow(row);
            marks.push_back(reports::RowMarks{shown.peak, shown.loosing});
        } else {
            // An unmarked row still adds an empty entry, keeping marks[i] beside rows[i] for
            // RowsWithMarks.
            marks.emplace_back();
        }
    }
    return reports::RowsWithMarks(rows, marks);
}

std::vector<std::string> ListText(const PeriodRowsModel& list) {
    return ListText(list, EveryRow(list));
}

std::vector<std::string> ListText(const PeriodRowsModel& list, const std::vector<int>& chosen) {
    // Without this, an empty choice would still return the header.
    if (chosen.empty()) {
        return {};
    }
    std::vector<std::string> lines = list.Header();
    // The separator is added only below a header, so a list without one starts at its first row;
    // two header lines and three chosen rows give 2 + 1 + 3 = 6 lines.
    if (!lines.empty()) {
        lines.emplace_back();
    }
    for (std::string& row : MarkedRows(list, chosen)) {
        lines.push_back(std::move(row));
    }
    return lines;
}

}  // namespace kalvero::app
