#pragma once

#include <string>
#include <vector>

namespace kalvero::app {

class TPrintDialog;

// Prints the rows of a list through the print dialog, every row after twelve spaces; cancelling
// prints nothing.
void PrintListRows(const std::vector<std::string>& rows, TPrintDialog& dialog);

// Prints the rows of the level 3-4 list as the general list is printed: every row, its three
// header rows included, after twelve spaces, through the print dialog (cancelling prints
// nothing). Throws EEmptyReport for a list without period rows, before the dialog is shown.
void PrintLevel34List(const std::vector<std::string>& rows, TPrintDialog& dialog);

}  // namespace kalvero::app
