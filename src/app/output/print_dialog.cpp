/*
 * Runs Qt's print dialog on the caller's printer and reports acceptance.
 */
#include "app/output/print_dialog.h"

#include <QPrintDialog>

namespace kalvero::app {

bool QtPrintDialog::Execute(QPrinter& printer) {
    QPrintDialog dialog(&printer, owner_);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kalvero::app
