// Printing the general list: the birth data and every row with its marks, after a twelve-space
// indent.
#include <stdexcept>

#include "app/listing/period_list_view.h"
#include "app/output/level34_print.h"
#include "app/shell/form_tavrel.h"
#include "reports/empty_report.h"

namespace kalvero::app {

void TFormTavrel::PrintClick(QObject* /*Sender*/) {
    if (document_->Listing().rows.empty()) {
        throw reports::EEmptyReport(reports::kNothingListed);
    }
    PrintList(ListBoxTavrel->periodRows(), *PrintDialog1);
}

}  // namespace kalvero::app
