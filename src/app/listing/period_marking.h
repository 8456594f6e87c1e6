#pragma once

#include <vector>

#include "app/listing/period_marks.h"

class QListWidget;
class QListWidgetItem;

namespace kalvero::app {

// Shows the marks of a list's period rows with the widget's own means, the row text staying
// as it is: an icon for a peak and for the loosing of the bond (a blank one on every other
// period row, to keep the rows in line), bold for a major peak, a highlight and bold for a
// period in force, grey text for a level 3-4 row that begins after its sub-period ends, and
// the marks in words as the row's tooltip and accessible description.
//
// marks[k] belongs to the list's row firstRow + k; rows beyond the list are left alone, and
// earlier marks on the rows are replaced.
void ApplyPeriodMarks(QListWidget& list, int firstRow, const std::vector<PeriodMarks>& marks);

// Removes every mark from the list's rows.
void ClearPeriodMarks(QListWidget& list);

// The marks a row carries (none for a row never marked).
PeriodMarks MarksOfRow(const QListWidgetItem& item);

}  // namespace kalvero::app
