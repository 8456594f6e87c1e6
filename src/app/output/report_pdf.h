#pragma once

#include <QString>

#include "app/output/periods_report.h"

namespace kalvero::app {

// Writes the report as a PDF file on A4 pages: the title, the facts, the rules line and a key
// to the marks, then the general list and, when one is open, the level 3-4 list, each period
// row with its marks in a column of their own (peak rows in bold, rows after the sub-period's
// end in grey), when a chart was cast a table of it after the facts and the birth chart's
// wheel on a last page of its own, the timeline on a page of its own before it, and
// "Page N of M" at the foot of every page.
//
// Throws EEmptyReport for a report without general period rows, and EFileWrite when the file
// cannot be written; a file already at the path is replaced only by a complete report.
void WritePeriodsPdf(const PeriodsReport& report, const QString& path);

}  // namespace kalvero::app
