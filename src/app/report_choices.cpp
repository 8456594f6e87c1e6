/*
 * Asks the user where to save a report and which list to print, using modal dialogs over the owner
 * window that block until answered.
 */
#include "app/report_choices.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kalvero::app {

QString DialogReportChoices::SavePath(const QString& title, const QString& filter,
                                      const QString& suggestedName) {
    return QFileDialog::getSaveFileName(owner_, title, suggestedName, filter);
}

ListToPrint DialogReportChoices::ListForPrinting() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Print"),
                    QStringLiteral("Which list do you want to print?"), QMessageBox::Cancel,
                    owner_);
    QPushButton* general = box.addButton(QStringLiteral("General list"), QMessageBox::AcceptRole);
    QPushButton* level34 =
        box.addButton(QStringLiteral("Level 3 - 4 list"), QMessageBox::AcceptRole);
    box.setDefaultButton(general);
    box.exec();
    // Both list buttons have the same role, so the answer is told by which button was clicked.
    // Cancel, Escape or closing the box matches neither and gives None.
    if (box.clickedButton() == general) {
        return ListToPrint::General;
    }
    if (box.clickedButton() == level34) {
        return ListToPrint::Level34;
    }
    return ListToPrint::None;
}

}  // namespace kalvero::app
