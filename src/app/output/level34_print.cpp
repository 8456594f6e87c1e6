/*
 * Three functions lead into one another: the level 3-4 entry refuses a list without periods,
 * PrintList turns a model into text lines, and PrintListRows shows the dialog and writes to the
 * printer.
 */
#include "app/output/level34_print.h"

#include <QPrinter>

#include "app/listing/list_text.h"
#include "app/listing/period_rows_model.h"
#include "app/output/periods_report.h"
#include "app/output/print_dialog.h"
#include "app/output/printer_text_channel.h"

namespace kalvero::app {

namespace {

const QString kPrintIndent = QStringLiteral("            ");
constexpr int kHeaderRows = 3;

}  // namespace

void PrintListRows(const std::vector<std::string>& rows, TPrintDialog& dialog) {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialog.Execute(printer)) {
        return;
    }
    // Made only after the dialog has configured the printer, because Open starts the job.
    PrinterTextChannel channel(printer);
    channel.Open();
    for (const std::string& row : rows) {
        channel.WriteLine(kPrintIndent + QString::fromStdString(row));
    }
    channel.Close();
}

void PrintList(const PeriodRowsModel& list, TPrintDialog& dialog) {
    PrintListRows(ListText(list), dialog);
}

void PrintLevel34List(const PeriodRowsModel& list, TPrintDialog& dialog) {
    // Three rows are headers alone and are refused; a fourth is the first period.
    if (list.rowCount() <= kHeaderRows) {
        throw EEmptyReport(
            "The level 3 - 4 list is empty: double-click a period in the general list first");
    }
    PrintList(list, dialog);
}

}  // namespace kalvero::app
