// "List Periods" and the double click on the general list, wired to the period listing.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "app/form_tavrel.h"
#include "app/periods_in_time.h"
#include "app/toggle_switch.h"
#include "astro/kest_date_time.h"
#include "periods/opened_period.h"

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
    return {SwitchSignLength->isChecked(), SelectedDateStyle()};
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
}

void TFormTavrel::btnCalculateTavrelClick(QObject* /*Sender*/) {
    // The periods start from what the date and time fields show.
    EnterDateAndTime();
    try {
        periods::ListGeneralPeriods(GeneralListingInputFromControls(), generalList_, *Tavrel,
                                    *DateInput);
    } catch (...) {
        ShowGeneralList();
        throw;
    }
    ShowGeneralList();
    // "List Periods" and "Clear Lists" alternate: a listing is cleared before the next.
    btnCalculateTavrel->setEnabled(false);
    btnClearList->setEnabled(true);
    // The rows are read next: the first period row is ready for Enter.
    ListBoxTavrel->setFocus(Qt::OtherFocusReason);
    if (ListBoxTavrel->count() > periods::kFirstPeriodPosition) {
        ListBoxTavrel->setCurrentRow(periods::kFirstPeriodPosition);
    }
    periodsInTime_->ListingShown();
}

int TFormTavrel::SelectedGeneralPosition() const {
    const QListWidgetItem* current = ListBoxTavrel->currentItem();
    if (current == nullptr || !current->isSelected()) {
        return -1;
    }
    return ListBoxTavrel->row(current);
}

void TFormTavrel::ListBoxTavrelDblClick(QObject* /*Sender*/) {
    const int position = SelectedGeneralPosition();
    // A header row (or nothing selected) opens nothing: the level 3-4 list stays as it was.
    if (position < periods::kFirstPeriodPosition) {
        return;
    }
    ListBoxLevel3->clear();
    lblLevel3Title->clear();
    const std::optional<std::size_t> period =
        periods::PeriodAtPosition(position, generalList_.rowTable.size());
    periods::Level34List level34;
    if (period) {
        const periods::RowTableEntry& entry = generalList_.rowTable[*period];
        level34 = periods::OpenPeriod(entry, EditName->text().toStdString(), SelectedRowStyle(),
                                      *Tavrel, *DateInput);
        lblLevel3Title->setText(QString::fromStdString(
            periods::OpenedPeriodTitle(entry, SelectedRowStyle().dateStyle, *Tavrel, *DateInput)));
    }
    ShowRows(*ListBoxLevel3, level34.rows);
    periodsInTime_->Level34Shown(SelectedGeneralPosition(), level34);
}

}  // namespace kalvero::app
