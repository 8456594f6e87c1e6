/*
 * Holds the state of the birth at hand: its record, the fields as last read, the rules, the period
 * listing with its opened period, the chart and the moment. Each setter stores its values and then
 * emits a signal, so listeners read the new state from the document. List copies the current
 * fields and rules into the listing, and ListingIsStale later compares that copy with the fields.
 * Setting a birth, fields or rules therefore leaves a shown listing as it is until List or Clear
 * is called.
 */
#include "app/document/birth_document.h"

#include "periods/listed_for.h"
#include "store/birth_inputs.h"
#include "timelords/timelord_stack.h"
#include "zodiac/sign_index.h"

namespace kalvero::app {

BirthDocument::BirthDocument(QObject* parent) : QObject(parent) {}

void BirthDocument::SetBirth(const store::BirthRecord& birth) {
    birth_ = birth;
    emit birthChanged();
}

std::optional<chart::Lot> BirthDocument::StartLot() const {
    const std::optional<chart::Lot> lot = chart::LotOf(birth_.startFrom);
    // The lot counts only while the listing starts from the sign the record holds; from another
    // sign the result is empty, even though startFrom names a lot. The remainder wraps a startSign
    // equal to kSignCount to 0.
    if (lot && store::HandSignOf(birth_) == listing_.frame.startSign % zodiac::kSignCount) {
        return lot;
    }
    return std::nullopt;
}

void BirthDocument::List(const periods::GeneralListingInput& input,
                         std::optional<double> clockOffsetSeconds,
                         std::optional<double> birthClockSeconds) {
    shown_ = true;
    // Set before the listing is tried, so the comparison for staleness refers to this attempt even
    // if it fails.
    listedFields_ = fields_;
    listingClock_ = clockOffsetSeconds;
    // Without a clock of its own the birth is taken to use the listing's clock.
    birthClock_ = birthClockSeconds ? birthClockSeconds : clockOffsetSeconds;
    // Noted before the reset, so that openedChanged is emitted only if a period was open, and only
    // after the new listing is in place.
    const bool dropsOpened = opened_.has_value();
    opened_.reset();
    level34_ = {};
    periods::GeneralListingInput ruled = input;
    // The document's rules replace whatever rules the caller put in the input.
    ruled.rules = rules_;
    try {
        periods::ListGeneralPeriods(ruled, listing_);
    } catch (...) {
        // Listeners are told on failure too, since the listing may have changed and the opened
        // period is gone; the caller still gets the exception.
        EmitListed(dropsOpened);
        throw;
    }
    listingStyle_ = input.style;
    EmitListed(dropsOpened);
}

void BirthDocument::EmitListed(bool droppedOpened) {
    emit listingChanged();
    if (droppedOpened) {
        emit openedChanged();
    }
}

void BirthDocument::Open(std::size_t period, const std::string& name,
                         const periods::RowStyle& style) {
    // Cleared first, so a row past the end of the table, or an exception while opening, leaves no
    // period open.
    level34_ = {};
    opened_.reset();
    if (period < listing_.rowTable.size()) {
        level34_ = periods::OpenListedPeriod(period, listing_, name, style);
        opened_ = period;
    }
    emit openedChanged();
}

void BirthDocument::Clear() {
    listing_.rows.clear();
    shown_ = false;
    listedFields_.reset();
    opened_.reset();
    level34_ = {};
    moment_.reset();
    active_.reset();
    emit listingChanged();
    emit openedChanged();
}

bool BirthDocument::ListingIsStale() const {
    // A listing made while the fields held no readable input has nothing to compare with and never
    // counts as stale.
    if (!shown_ || !listedFields_) {
        return false;
    }
    if (periods::ListingFieldsDiffer(*listedFields_, fields_)) {
        return true;
    }
    // In universal time the same local date and time on another clock is another birth.
    return ListingInUniversalTime() && (!fieldsClock_ || fieldsClock_ != birthClock_);
}

bool BirthDocument::ListingInUniversalTime() const {
    // Looks at the rules the listing was made with, not at rules_, which may have changed since.
    return shown_ && listing_.frame.rules.reckoning == periods::ReckoningRule::UniversalTime;
}

void BirthDocument::SetFields(const std::optional<periods::GeneralListingInput>& fields,
                              std::optional<double> clockSeconds) {
    fields_ = fields;
    fieldsClock_ = clockSeconds;
    emit fieldsChanged();
}

void BirthDocument::CastChart(const chart::ChartInput& input, const chart::Chart& birthChart,
                              const chart::ChartBodies& bodies) {
    // Read first, so that if this throws, the earlier chart, its bodies and its input remain
    // together.
    reading_ = chart::ReadChart(birthChart, bodies);
    castFor_ = input;
    chart_ = birthChart;
    bodies_ = bodies;
    emit chartChanged();
}

void BirthDocument::ClearChart() {
    if (!chart_) {
        return;
    }
    chart_.reset();
    bodies_.reset();
    reading_.reset();
    castFor_.reset();
    emit chartChanged();
}

void BirthDocument::SetMoment(double moment, const std::optional<periods::ActivePeriods>& active) {
    moment_ = moment;
    active_ = active;
    emit momentChanged();
}

void BirthDocument::SetRules(const std::string& setName, const periods::PeriodRules& rules) {
    ruleSetName_ = setName;
    rules_ = rules;
    // Emitted even when the rules are the same; listing again is left to the caller.
    emit rulesChanged();
}

void BirthDocument::SetChosenLots(const std::vector<chart::Lot>& lots) {
    // Checked before the assignment: if it throws, the earlier choice stays and no signal goes
    // out.
    timelords::CheckLotChoice(lots);
    chosenLots_ = lots;
    emit chosenLotsChanged();
}

}  // namespace kalvero::app
