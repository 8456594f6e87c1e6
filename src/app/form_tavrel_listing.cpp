// "List Periods" and the double click on the general list, wired to the period listing.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/form_tavrel.h"
#include "app/toggle_switch.h"
#include "astro/kest_date_time.h"

namespace kalvero::app {

namespace {

QStringList ToQStringList(const std::vector<std::string>& rows) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows) {
        texts.append(QString::fromStdString(row));
    }
    return texts;
}

void ShowRows(QListWidget& list, const std::vector<std::string>& rows) {
    list.clear();
    list.addItems(ToQStringList(rows));
}

}  // namespace

periods::RowStyle TFormTavrel::SelectedRowStyle() const {
    // The rows' date style for each date order of the component (see SelectedDateStyle).
    constexpr periods::DateStyle kRowDateStyles[] = {
        periods::DateStyle::American, periods::DateStyle::European, periods::DateStyle::Scientific};
    return {SwitchSignLength->isChecked(), kRowDateStyles[SelectedDateStyle()]};
}

periods::GeneralListingInput TFormTavrel::GeneralListingInputFromControls() const {
    periods::GeneralListingInput input;
    input.name = EditName->text().toStdString();
    input.startSignName = lblSign->text().toStdString();
    input.birth = {DateTime->GetLocalYear(), DateTime->GetLocalMonth(), DateTime->GetLocalDay()};
    input.timeText = EditTime->text().toStdString();
    input.numberText = EditNumMajPeriods->text().toStdString();
    input.looseBondMajor = SwitchLooseBondMajor->isChecked();
    input.style = SelectedRowStyle();
    return input;
}

void TFormTavrel::ShowGeneralList() {
    ShowRows(*ListBoxTavrel, generalList_.rows);
    btnCalculateTavrel->setEnabled(generalList_.buttons.listPeriodsEnabled);
    btnClearList->setEnabled(generalList_.buttons.clearListsEnabled);
}

void TFormTavrel::btnCalculateTavrelClick(QObject* /*Sender*/) {
    // The periods start from what the date and time fields show.
    EnterDateAndTime();
    generalList_.buttons = {btnCalculateTavrel->isEnabled(), btnClearList->isEnabled()};
    try {
        periods::ListGeneralPeriods(GeneralListingInputFromControls(), generalList_, *Tavrel,
                                    *DateInput);
    } catch (...) {
        ShowGeneralList();
        throw;
    }
    ShowGeneralList();
}

int TFormTavrel::SelectedGeneralPosition() const {
    const QListWidgetItem* current = ListBoxTavrel->currentItem();
    if (current == nullptr || !current->isSelected()) {
        return -1;
    }
    return ListBoxTavrel->row(current);
}

void TFormTavrel::ListBoxTavrelDblClick(QObject* /*Sender*/) {
    ListBoxLevel3->clear();
    const periods::Level34List level34 = periods::OpenPeriodRow(
        SelectedGeneralPosition(), generalList_.rowTable, EditName->text().toStdString(),
        SelectedRowStyle(), *Tavrel, *DateInput);
    ShowRows(*ListBoxLevel3, level34.rows);
}

}  // namespace kalvero::app
