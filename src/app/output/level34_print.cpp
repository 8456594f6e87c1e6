#include "app/output/level34_print.h"

#include <QListWidget>
#include <QPrinter>

#include "app/output/periods_report.h"
#include "app/output/print_dialog.h"
#include "app/output/printer_text_channel.h"

namespace kalvero::app {

namespace {

const QString kPrintIndent = QStringLiteral("            ");
constexpr int kHeaderRows = 3;

}  // namespace

void PrintLevel34List(const QListWidget& list, TPrintDialog& dialog) {
    if (list.count() <= kHeaderRows) {
        throw EEmptyReport(
            "The level 3 - 4 list is empty: double-click a period in the general list first");
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!dialog.Execute(printer)) {
        return;
    }
    PrinterTextChannel channel(printer);
    channel.Open();
    for (int row = 0; row < list.count(); ++row) {
        channel.WriteLine(kPrintIndent + list.item(row)->text());
    }
    channel.Close();
}

}  // namespace kalvero::app
