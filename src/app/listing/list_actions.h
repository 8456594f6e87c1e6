#pragma once

#include <QString>

namespace kalvero::app {

class PeriodListView;

// The selected rows of a list in list order, as the list's text gives them (ListText): the
// birth data, an empty line, then each row as the list shows it with the column of its marks,
// one row per line; empty when no row is selected.
QString SelectedRowsText(const PeriodListView& list);

// Puts the selected rows on the clipboard as SelectedRowsText gives them.
void CopySelectedRows(const PeriodListView& list);

// Gives a list "Select All" (Ctrl+A) and "Copy" (Ctrl+C), both as keys while the list has
// the focus and as entries of its context menu. Rows can then be selected together.
void InstallListActions(PeriodListView& list);

}  // namespace kalvero::app
