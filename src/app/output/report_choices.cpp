/*
 * Asks for the save path with Qt's file dialog, whose empty answer on cancel is passed on.
 */
#include "app/output/report_choices.h"

#include <QFileDialog>

namespace kalvero::app {

QString DialogReportChoices::SavePath(const QString& title, const QString& filter,
                                      const QString& suggestedName) {
    return QFileDialog::getSaveFileName(owner_, title, suggestedName, filter);
}

}  // namespace kalvero::app
