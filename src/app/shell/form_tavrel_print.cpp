// Printing the general list: every row after a twelve-space indent.
#include <QPrinter>
#include <stdexcept>

#include "app/output/printer_text_channel.h"
#include "app/shell/form_tavrel.h"

namespace kalvero::app {

namespace {

const QString kPrintIndent = QStringLiteral("            ");

}  // namespace

void TFormTavrel::PrintClick(QObject* /*Sender*/) {
    const std::vector<std::string>& rows = document_->Listing().rows;
    if (rows.empty()) {
        throw std::runtime_error("There is nothing to print: list the periods first");
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintDialog1->Execute(printer)) {
        return;
    }
    PrinterTextChannel channel(printer);
    channel.Open();
    for (const std::string& row : rows) {
        channel.WriteLine(kPrintIndent + QString::fromStdString(row));
    }
    channel.Close();
}

}  // namespace kalvero::app
