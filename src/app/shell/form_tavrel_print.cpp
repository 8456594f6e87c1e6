// Printing the general list: every row after a twelve-space indent.
#include <QListWidget>
#include <QPrinter>
#include <stdexcept>

#include "app/output/printer_text_channel.h"
#include "app/shell/form_tavrel.h"

namespace kalvero::app {

namespace {

const QString kPrintIndent = QStringLiteral("            ");

}  // namespace

void TFormTavrel::PrintClick(QObject* /*Sender*/) {
    if (ListBoxTavrel->count() == 0) {
        throw std::runtime_error("There is nothing to print: list the periods first");
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintDialog1->Execute(printer)) {
        return;
    }
    PrinterTextChannel channel(printer);
    channel.Open();
    for (int row = 0; row < ListBoxTavrel->count(); ++row) {
        channel.WriteLine(kPrintIndent + ListBoxTavrel->item(row)->text());
    }
    channel.Close();
}

}  // namespace kalvero::app
