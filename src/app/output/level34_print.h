#pragma once

#include <string>
#include <vector>

namespace kalvero::app {

class PeriodRowsModel;
class TPrintDialog;

// Prints lines through the print dialog, every line after twelve spaces; cancelling prints
// nothing.
void PrintListRows(const std::vector<std::string>& rows, TPrintDialog& dialog);

// Prints a list as its text gives it (ListText: the birth data, then every row, its header
// rows included, with the column of its marks), every line after twelve spaces, through the
// print dialog (cancelling prints nothing).
void PrintList(const PeriodRowsModel& list, TPrintDialog& dialog);

// Prints the level 3-4 list as the general list is printed. Throws EEmptyReport for a list
// without period rows, before the dialog is shown.
void PrintLevel34List(const PeriodRowsModel& list, TPrintDialog& dialog);

}  // namespace kalvero::app
