// Printing the general list: every row after a twelve-space indent.
#include <stdexcept>

#include "app/output/level34_print.h"
#include "app/shell/form_tavrel.h"

namespace kalvero::app {

void TFormTavrel::PrintClick(QObject* /*Sender*/) {
    const std::vector<std::string>& rows = document_->Listing().rows;
    if (rows.empty()) {
        throw std::runtime_error("There is nothing to print: list the periods first");
    }
    PrintListRows(rows, *PrintDialog1);
}

}  // namespace kalvero::app
