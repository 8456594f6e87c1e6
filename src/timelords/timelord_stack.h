#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "chart/lot_names.h"
#include "chart/sect.h"
#include "periods/active_periods.h"
#include "periods/birth_moment.h"
#include "periods/fortune_angle.h"
#include "periods/period_rules.h"
#include "timelords/firdaria.h"
#include "timelords/life_years.h"
#include "timelords/profections.h"

namespace kalvero::timelords {

// Every time lord in force at a moment: the releasing from each chosen lot (its four levels),
// the profected year and month with their lords, and the firdaria period and sub-period, with
// the next changes across all of them. Moments are local Julian days on the listing's time
// base (the birth as entered, without time zone).

// What the stack needs of a birth and its chart.
struct StackBirth {
    double birthJulianDay = 0.0;  // local, as the listing's ListingFrame::birthJulianDay
    chart::Sect sect = chart::Sect::Day;
    std::int32_t ascendantSign = 0;                         // sign index
    std::array<std::int32_t, chart::kLotCount> lotSigns{};  // sign index of each lot, by Lot
    bool looseBondMajor = false;  // the releasing's loosing among general periods
    periods::PeriodRules rules;   // the releasing's rules
};

// What the user chose to see.
struct StackChoices {
    std::vector<chart::Lot> lots = {chart::Lot::Fortune, chart::Lot::Spirit};
    std::optional<chart::Lot> profectFrom;  // the Ascendant when empty
    FirdariaOrder firdaria = FirdariaOrder::NodesLast;
    std::int32_t nextChanges = 10;       // how many of the next changes to give, at most
    std::optional<double> changesUntil;  // and only those before this moment, when given
};

// A choice the stack cannot show: no lot chosen, a lot chosen twice, a negative count.
class EStackChoice : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Throws EStackChoice for an empty list of lots or a lot in it twice.
void CheckLotChoice(const std::vector<chart::Lot>& lots);

// One lot's releasing at the moment.
struct LotReleasing {
    chart::Lot lot = chart::Lot::Fortune;
    std::int32_t lotSign = 0;  // where the releasing starts
    periods::ActivePeriods periods;
    std::array<periods::Peak, 4> peaks{};  // of each level's sign, under the rules
};

enum class ChangeKind { Releasing, ProfectionYear, ProfectionMonth, FirdariaPeriod, FirdariaSub };

// One change: at `when` the period of `kind` (for the releasing: of `lot` at `level`) passes
// from one ruler to the next. Signs for the releasing and the profections, lords for the
// profections and the firdaria (none for a node's period, which has no sub-periods).
struct TimeLordChange {
    double when = 0.0;
    ChangeKind kind = ChangeKind::Releasing;
    chart::Lot lot = chart::Lot::Fortune;  // releasing only
    std::int32_t level = 0;                // releasing only: 1 to 4
    std::optional<std::int32_t> fromSign;
    std::optional<std::int32_t> toSign;
    std::optional<Lord> fromLord;
    std::optional<Lord> toLord;
    periods::Peak peak = periods::Peak::None;  // releasing: of the new period
    bool loosing = false;                      // releasing: the new period follows a loosing
};

struct TimeLordStack {
    double moment = 0.0;
    std::int32_t age = 0;                 // whole years of life completed
    std::vector<LotReleasing> releasing;  // in the order chosen
    Profection profection;
    Firdaria firdaria;
    std::vector<TimeLordChange> next;  // after the moment, in time order
};

// A moment within the birth's own minute but before its seconds counts as the birth. Throws
// EStackChoice for choices it cannot show, periods::EMomentOutOfRange for a moment before the
// birth, beyond the supported years or that is no number. The changes are in the
// order of their moments; changes at one moment in the order of the lots chosen, then the
// profections, then the firdaria, each from the highest level down.
TimeLordStack StackAt(const StackBirth& birth, const LifeYears& years, const StackChoices& choices,
                      double moment);

}  // namespace kalvero::timelords
