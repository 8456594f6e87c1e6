// The birth chart in the window: the "Birth place" group, the "Chart" box and the "Start from"
// choice, and the dial turned to a lot's sign.
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "app/entry/arc_dial.h"
#include "app/entry/dial_sectors.h"
#include "app/entry/start_from_choice.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/place/birth_chart_caster.h"
#include "app/place/birth_place_group.h"
#include "app/place/chart_box.h"
#include "app/shell/form_tavrel.h"
#include "chart/birth_clock.h"
#include "chart/chart.h"
#include "chart/chart_errors.h"
#include "chart/chart_lots.h"
#include "chart/civil_time_of_day.h"
#include "chart/starting_sign.h"
#include "periods/birth_moment.h"
#include "periods/period_rules.h"
#include "rtl/time_text.h"
#include "timelords/stack_birth.h"
#include "zodiac/sign_index.h"

namespace kalvero::app {

// Builds the place, chart and start-from groups and keeps the document's chart, the moment bar and
// the dial in step with them. A cast gathers its input from the fields, computes the chart and the
// bodies, stores them in document_, and then turns the dial to the chosen lot's sign. Edits to the
// date, time or place drop the chart again through DropChart. lastStartFrom_ remembers the last
// choice that took effect, so StartFromChanged can return to it when a cast fails. The groups must
// exist before the other methods here run, since these use them unchecked.
void TFormTavrel::BuildChartGroups() {
    BirthPlace = new BirthPlaceGroup(this);
    ChartPanel = new ChartBox(this);
    StartFromGroup = new StartFromChoice(this);
    chartCaster_ = std::make_unique<BirthChartCaster>();
    // The groups take their column's width and never widen it: the lists keep their room.
    for (QWidget* group : {static_cast<QWidget*>(BirthPlace), static_cast<QWidget*>(ChartPanel),
                           static_cast<QWidget*>(StartFromGroup)}) {
        group->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    connect(BirthPlace, &BirthPlaceGroup::errorRaised, this, [this](const QString& message) {
        errorDisplay_->ShowError(ErrorDisplayText(message.toStdString()));
    });
    connect(ChartPanel, &ChartBox::castRequested, this,
            [this] { RunHandler([this] { btnCastChartClick(ChartPanel); }); });
    connect(StartFromGroup, &StartFromChoice::choiceChanged, this,
            [this](StartFrom choice) { StartFromChanged(choice); });
    // A chart is of one birth moment and place: any edit to them drops it.
    for (QLineEdit* field : {EditDate, EditTime}) {
        // textEdited fires for typing but not for setText, so code that puts another birth moment
        // into these fields has to call DropChart itself, as ShowBirth and btnNowClick do.
        connect(field, &QLineEdit::textEdited, this, &TFormTavrel::DropChart);
    }
    connect(BirthPlace, &BirthPlaceGroup::fieldsEdited, this, &TFormTavrel::DropChart);
}

// The start-from choice and the dial stay as they are, so the dial can still show a lot's sign
// after its chart is gone.
void TFormTavrel::DropChart() {
    document_->ClearChart();
    periodsInTime().momentBar()->ChartDropped();
}

chart::ChartInput TFormTavrel::BirthChartInput() {
    chart::ChartInput input = BirthPlace->PlaceInput();
    input.reverseAtNight = document_->Rules().nightLots == periods::NightLotsRule::Reversed;
    // The chart is of the date and time the fields show, as the listing is.
    EnterDateAndTime();
    // Read only after EnterDateAndTime, which throws on an unreadable date or time and so stops
    // the cast before anything is computed.
    const periods::GeneralListingInput listing = GeneralListingInputFromControls();
    input.local = chart::CivilDateTimeAt(listing.birth.year, listing.birth.month, listing.birth.day,
                                         rtl::StrToTime(listing.timeText));
    return input;
}

std::optional<double> TFormTavrel::BirthClockOffsetOf(
    const periods::GeneralListingInput& listing) const {
    const std::optional<double> time = rtl::TryStrToTime(listing.timeText);
    if (!time) {
        return std::nullopt;  // the listing reports the time itself
    }
    // NaN stands for an unknown longitude. It survives both an empty field, through value_or, and
    // an out-of-range one, where the throw comes before the assignment.
    double longitude = std::nan("");
    try {
        longitude = BirthPlace->LongitudeValue().value_or(longitude);
    } catch (const chart::ECoordinateOutOfRange&) {  // needed for local mean time only
    }
    return chart::BirthClockOffset(
        chart::CivilDateTimeAt(listing.birth.year, listing.birth.month, listing.birth.day, *time),
        BirthPlace->ZoneText().trimmed().toStdString(), longitude, BirthPlace->Fold());
}

// Writes the centre of the sign's sector, then names the sign from the value the dial really
// holds, so pointer and label agree. The start-from choice is not touched, which lets a lot turn
// the dial without becoming a choice by hand.
void TFormTavrel::TurnDialToSign(int signIndex) {
    ArcDialZodiac->SetValue(SectorCentreToWrite(signIndex));
    const DialSnap snap = SnapDialValue(ArcDialZodiac->Value());
    ShowChosenSign(snap.signIndex);
}

void TFormTavrel::TurnDialToChosenLot(const chart::ChartInput& input,
                                      const chart::Chart& birthChart,
                                      const chart::ChartBodies& bodies) {
    const StartFrom choice = StartFromGroup->Choice();
    if (!chart::NeedsChart(choice)) {
        return;
    }
    const periods::PeriodRules& rules = document_->Rules();
    // These two are found from the chart alone, without the bodies.
    if (choice == StartFrom::Fortune || choice == StartFrom::Spirit) {
        TurnDialToSign(chart::StartingSign(choice, zodiac::kAries, &birthChart,
                                           timelords::SharedSignSpiritOf(rules)));
        return;
    }
    // The other lots take the planets' places.
    TurnDialToSign(chart::StartingSignAmongLots(
        choice, zodiac::kAries,
        chart::ChartLots(birthChart, bodies, timelords::LotRulesUnder(rules, input.reverseAtNight)),
        timelords::SharedSignSpiritOf(rules)));
}

void TFormTavrel::btnCastChartClick(QObject* /*Sender*/) {
    const chart::ChartInput input = BirthChartInput();
    const chart::Chart birthChart = chartCaster_->Cast(input);
    const chart::ChartBodies bodies = chartCaster_->PlaceBodies(birthChart);
    // Everything that can fail in computing the chart has run by now, so a failed cast leaves the
    // document's former chart in place.
    document_->CastChart(input, birthChart, bodies);
    periodsInTime().momentBar()->TakeChartFortuneSign(birthChart.fortuneSign);
    TurnDialToChosenLot(input, birthChart, bodies);
}

// Sets the choice and its fallback together without casting; a later failed cast then returns to
// this choice and not to that of the birth shown before.
void TFormTavrel::PutStartFrom(StartFrom choice) {
    StartFromGroup->SetChoice(choice);
    lastStartFrom_ = choice;
}

void TFormTavrel::StartFromChanged(StartFrom choice) {
    if (choice == StartFrom::Hand) {
        lastStartFrom_ = choice;
        return;
    }
    bool cast = false;
    RunHandler([&] {
        btnCastChartClick(StartFromGroup);
        // Reached only when the cast did not throw. With an unreadable date, a change from Hand to
        // Fortune leaves this false, and the group is set back to Hand.
        cast = true;
    });
    if (cast) {
        lastStartFrom_ = choice;
    } else {
        StartFromGroup->SetChoice(lastStartFrom_);  // nothing changed
    }
}

}  // namespace kalvero::app
