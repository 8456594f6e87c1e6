// "List Periods" and the double click on the general list, wired to the period listing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <stdexcept>

#include "app/entry/start_from_choice.h"
#include "app/entry/toggle_switch.h"
#include "app/listing/period_list_view.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_place_group.h"
#include "app/place/universal_listing.h"
#include "app/shell/form_tavrel.h"
#include "astro/date_text.h"
#include "astro/kest_date_time.h"
#include "periods/listed_for.h"
#include "periods/opened_period.h"
#include "zodiac/sign_names.h"

namespace kalvero::app {

periods::RowStyle TFormTavrel::SelectedRowStyle() const {
    return {SwitchSignLength->isChecked(), SelectedDateStyle()};
}

periods::GeneralListingInput TFormTavrel::GeneralListingInputFromControls() const {
    return ListingInputBornOn(
        {DateTime->GetLocalYear(), DateTime->GetLocalMonth(), DateTime->GetLocalDay()});
}

std::optional<periods::GeneralListingInput> TFormTavrel::FieldsAsEntered() const {
    const auto date =
        astro::date_text::ReadDateText(EditDate->text().toStdString(), SelectedDateStyle());
    if (!date) {
        return std::nullopt;
    }
    return ListingInputBornOn({date->year, date->month, date->day});
}

void TFormTavrel::FieldsEdited() {
    const std::optional<periods::GeneralListingInput> fields = FieldsAsEntered();
    // The clock is read only for a listing in universal time, the one it matters to (the zones
    // are loaded on their first use, not at start-up).
    const bool clockMatters = fields && document_->ListingInUniversalTime();
    document_->SetFields(fields, clockMatters ? BirthClockOffsetOf(*fields) : std::nullopt);
}

void TFormTavrel::ShowListedForLine() {
    const bool stale = document_->ListingIsStale();
    if (stale) {
        listedForLine_->setText(
            QString::fromStdString(periods::ListedForText(*document_->ListedFields())));
    }
    listedForLine_->setVisible(stale);
}

periods::GeneralListingInput TFormTavrel::ListingInputBornOn(
    const periods::BirthDate& birth) const {
    periods::GeneralListingInput input;
    input.name = EditName->text().toStdString();
    input.startSignName = std::string(zodiac::LongSignName(chosenSign_));
    input.birth = birth;
    input.timeText = EditTime->text().toStdString();
    input.numberText = EditNumMajPeriods->text().toStdString();
    input.looseBondMajor = SwitchLooseBondMajor->isChecked();
    input.style = SelectedRowStyle();
    return input;
}

periods::GeneralListingInput TFormTavrel::UniversalListingInput(
    const periods::GeneralListingInput& input) const {
    if (BirthPlace->ZoneText().trimmed().isEmpty()) {
        throw std::runtime_error(
            "Reckoning the periods in universal time needs the birth's zone: enter the birth "
            "place's time zone, or choose the local clock in Settings \u25b8 Rules\u2026");
    }
    return InUniversalTime(input, BirthPlace->PlaceInput());
}

void TFormTavrel::ShowLevel34List() {
    // The rows follow the document in the list's model; the title is the opened period's.
    const std::optional<std::size_t> opened = document_->OpenedPeriod();
    lblLevel3Title->setText(
        opened ? QString::fromStdString(periods::OpenedPeriodTitle(
                     document_->Listing().rowTable[*opened], SelectedRowStyle().dateStyle, *Tavrel,
                     *DateInput, document_->Listing().frame.rules))
               : QString());
}

void TFormTavrel::btnCalculateTavrelClick(QObject* /*Sender*/) {
    // Starting from a lot, the periods start from the lot of the chart of the fields as they
    // stand: the chart is cast (and the dial turned) first.
    if (chart::NeedsChart(StartFromGroup->Choice())) {
        btnCastChartClick(btnCalculateTavrel);
    }
    // The periods start from what the date and time fields show.
    EnterDateAndTime();
    const periods::GeneralListingInput input = GeneralListingInputFromControls();
    // The listing is made from the fields as they stand: a later change to them is told.
    const std::optional<double> clock = BirthClockOffsetOf(input);
    document_->SetFields(input, clock);
    const bool universal = document_->Rules().reckoning == periods::ReckoningRule::UniversalTime;
    // The periods are reckoned, and their times written, in universal time.
    const periods::GeneralListingInput listed = universal ? UniversalListingInput(input) : input;
    // The listing's outputs tell the birth it was made from, whatever the fields say later.
    const store::BirthRecord previous = document_->Birth();
    document_->SetBirth(BirthOfFields(previous, false));
    try {
        document_->List(listed, universal ? std::optional<double>(0.0) : clock, clock);
    } catch (...) {
        document_->SetBirth(previous);
        throw;
    }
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
    return ListBoxTavrel->currentRowSelected() ? ListBoxTavrel->currentRow() : -1;
}

void TFormTavrel::ListBoxTavrelDblClick(QObject* /*Sender*/) {
    const int position = SelectedGeneralPosition();
    // A header row (or nothing selected) opens nothing: the level 3-4 list stays as it was.
    if (position < periods::kFirstPeriodPosition) {
        return;
    }
    const std::size_t periodCount = document_->Listing().rowTable.size();
    // A position past the last row opens nothing: the level 3-4 list is emptied. Its title
    // names the listed birth, whatever the name field says since.
    document_->Open(periods::PeriodAtPosition(position, periodCount).value_or(periodCount),
                    document_->Birth().name, SelectedRowStyle());
    periodsInTime_->Level34Shown(SelectedGeneralPosition(), document_->Opened());
}

}  // namespace kalvero::app
