#pragma once

// The window's document: the state every view of the window reads. Views send commands here
// and redraw on the signals; no view reads another view's widgets or a value back from a
// widget's text. May use the core (periods, chart, store values) and QtCore only: no widgets.

#include <QObject>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_reading.h"
#include "chart/lot_names.h"
#include "chart/planets.h"
#include "periods/active_periods.h"
#include "periods/period_listing.h"
#include "periods/rule_choices.h"
#include "store/birth_record.h"

namespace kalvero::app {

class BirthDocument : public QObject {
    Q_OBJECT

  public:
    explicit BirthDocument(QObject* parent = nullptr);

    // The birth (name, date, time, place, zone, starting sign, switches ...): the one the shown
    // listing was made from, or the one opened or begun since; the fields may have been edited
    // after it. Every output of a listing tells this birth.
    const store::BirthRecord& Birth() const { return birth_; }
    // The lot the listing's starting sign is from: the birth's "Start from" lot when the
    // birth's sign is the listing's starting sign; nothing for a sign chosen by hand.
    std::optional<chart::Lot> StartLot() const;
    // The last listing: its rows, periods and row table. The row table outlives Clear.
    const periods::GeneralList& Listing() const { return listing_; }
    // Whether the lists show a listing (a listing of one or more periods, not cleared since).
    bool HasListing() const { return shown_ && !listing_.periods.empty(); }
    // Whether the general list shows rows (a listing, also of header rows only).
    bool ListingShown() const { return shown_; }
    // The fields of the birth as they stand: what a listing made now would read; nothing while
    // they cannot be read (a date half typed ...).
    const std::optional<periods::GeneralListingInput>& Fields() const { return fields_; }
    // The fields the shown listing was made from (Fields() when it was listed); nothing when
    // no listing is shown or the fields were not known then.
    const std::optional<periods::GeneralListingInput>& ListedFields() const {
        return listedFields_;
    }
    // Whether a listing is shown and the fields no longer give it (periods::ListingFieldsDiffer);
    // a listing reckoned in universal time also when the fields' clock is not the one it was
    // listed on (another zone, or another reading of a doubled hour).
    bool ListingIsStale() const;
    // Whether the shown listing was reckoned in universal time.
    bool ListingInUniversalTime() const;
    // The rows' style of the last listing.
    const periods::RowStyle& ListingStyle() const { return listingStyle_; }
    // The clock the last listing's times are written on: the birth zone's offset from universal
    // time at the birth (seconds, local minus universal); nothing when the zone is not known.
    std::optional<double> ListingClockOffset() const { return listingClock_; }
    // The birth zone's offset from universal time at the birth (seconds, local minus
    // universal), also for a listing written on universal time; nothing when not known.
    std::optional<double> BirthClockOffset() const { return birthClock_; }
    // The opened period (an index into Listing().periods) and its level-3 and level-4 periods.
    std::optional<std::size_t> OpenedPeriod() const { return opened_; }
    const periods::Level34List& Opened() const { return level34_; }
    // The birth chart last cast, when one was, its planets and its whole-sign reading.
    const std::optional<chart::Chart>& Chart() const { return chart_; }
    const std::optional<chart::ChartBodies>& Bodies() const { return bodies_; }
    const std::optional<chart::ChartReading>& Reading() const { return reading_; }
    // What the last chart was cast for: its local date and time as entered, its place and
    // whether its lots are reversed by night.
    const std::optional<chart::ChartInput>& ChartCastFor() const { return castFor_; }
    // The moment the periods in force are shown for, and those periods when the listing holds
    // the moment.
    std::optional<double> Moment() const { return moment_; }
    const std::optional<periods::ActivePeriods>& Active() const { return active_; }
    // The rules of the technique the next listing follows, and the name of their set (the
    // built-in default set until another is chosen). The last listing keeps the rules it was
    // made with (Listing().frame.rules).
    const periods::PeriodRules& Rules() const { return rules_; }
    const std::string& RuleSetName() const { return ruleSetName_; }
    // The lots whose releasing the time lords and the timeline show, in the order of
    // chart::kAllLots: Fortune and Spirit until the user chooses others.
    const std::vector<chart::Lot>& ChosenLots() const { return chosenLots_; }

    // Commands. Each changes the document and then announces the change.
    void SetBirth(const store::BirthRecord& birth);
    // Lists the periods under Rules() (whatever rules the input holds). On an error the general
    // list shows its header rows, the row table is kept, and the error is thrown on after
    // listingChanged. An opened period is dropped either way, and openedChanged follows
    // listingChanged when there was one. `clockOffsetSeconds` is the listing's clock (see
    // ListingClockOffset), `birthClockSeconds` the birth's (see BirthClockOffset; the listing's
    // clock when not given).
    void List(const periods::GeneralListingInput& input,
              std::optional<double> clockOffsetSeconds = std::nullopt,
              std::optional<double> birthClockSeconds = std::nullopt);
    // Opens a period of the listing (an index into Listing().periods) under the listing's rules;
    // a period past the last opens nothing and empties the level 3-4 list.
    void Open(std::size_t period, const std::string& name, const periods::RowStyle& style);
    // Empties both lists; the row table stays.
    void Clear();
    // The fields changed (or are read before a listing, which is made from them). `clockSeconds`
    // is the birth's clock the fields read on (chart::BirthClockOffset at the birth place); it
    // matters to a listing in universal time only, and may be left out otherwise.
    void SetFields(const std::optional<periods::GeneralListingInput>& fields,
                   std::optional<double> clockSeconds = std::nullopt);
    void CastChart(const chart::ChartInput& input, const chart::Chart& birthChart,
                   const chart::ChartBodies& bodies);
    // Forgets the chart (the birth's date, time or place changed); nothing when none is cast.
    void ClearChart();
    void SetMoment(double moment, const std::optional<periods::ActivePeriods>& active);
    // Puts other rules in force for the next listing; the shown listing stays as it was made.
    void SetRules(const std::string& setName, const periods::PeriodRules& rules);
    // Throws std::invalid_argument for no lot or a lot given twice, changing nothing.
    void SetChosenLots(const std::vector<chart::Lot>& lots);

  signals:
    void birthChanged();
    // Fields() changed, and so perhaps ListingIsStale().
    void fieldsChanged();
    void listingChanged();
    void openedChanged();
    void chartChanged();
    void momentChanged();
    void rulesChanged();
    void chosenLotsChanged();

  private:
    // listingChanged, then openedChanged when the listing dropped an opened period.
    void EmitListed(bool droppedOpened);

    store::BirthRecord birth_;
    periods::GeneralList listing_;
    periods::RowStyle listingStyle_;
    std::optional<periods::GeneralListingInput> fields_;
    std::optional<periods::GeneralListingInput> listedFields_;
    std::optional<double> fieldsClock_;
    std::optional<double> listingClock_;
    std::optional<double> birthClock_;
    bool shown_ = false;
    std::optional<std::size_t> opened_;
    periods::Level34List level34_;
    std::optional<chart::Chart> chart_;
    std::optional<chart::ChartBodies> bodies_;
    std::optional<chart::ChartReading> reading_;
    std::optional<chart::ChartInput> castFor_;
    std::optional<double> moment_;
    std::optional<periods::ActivePeriods> active_;
    periods::PeriodRules rules_;
    std::string ruleSetName_ = std::string(periods::kDefaultRuleSetName);
    std::vector<chart::Lot> chosenLots_ = {chart::Lot::Fortune, chart::Lot::Spirit};
};

}  // namespace kalvero::app
