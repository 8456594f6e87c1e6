#pragma once

#include <QString>

class QAction;
class QAbstractItemView;

namespace kalvero::app {

// The selected rows of a list in list order, each as the list shows it, one row per line.
QString SelectedRowsText(const QAbstractItemView& list);

// Puts the selected rows on the clipboard as SelectedRowsText gives them.
void CopySelectedRows(const QAbstractItemView& list);

// Gives a list "Select All" (Ctrl+A) and "Copy" (Ctrl+C), both as keys while the list has
// the focus and as entries of its context menu. Rows can then be selected together.
void InstallListActions(QAbstractItemView& list);

}  // namespace kalvero::app
