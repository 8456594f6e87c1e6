#pragma once

#include <string>
#include <vector>

namespace kalvero::app {

class PeriodRowsModel;

// The rows of a list with the column of their marks, as the core writes them
// (reports::RowsWithMarks): every row, or the chosen rows in the order given.
std::vector<std::string> MarkedRows(const PeriodRowsModel& list);
std::vector<std::string> MarkedRows(const PeriodRowsModel& list, const std::vector<int>& chosen);

// The text of a list to copy or print: its header (the birth data), an empty line, then the
// marked rows, every row or the chosen ones; nothing at all when no row is chosen.
std::vector<std::string> ListText(const PeriodRowsModel& list);
std::vector<std::string> ListText(const PeriodRowsModel& list, const std::vector<int>& chosen);

}  // namespace kalvero::app
