/*
 * Connects saved births to the period listing and its reports. SavedBirthListing builds the input
 * from the record and, unless the options choose the start, asks StartSign, which casts the
 * birth's chart when the sign comes from a lot. SavedBirthReport gathers the matching place and
 * zone, and StartsFromSavedSign tells it whether that lot still counts. The births file is opened
 * here too, and its notice passed on.
 */
#include "cli/births_periods.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "chart/chart.h"
#include "chart/chart_lots.h"
#include "chart/starting_sign.h"
#include "cli/birth_lot.h"
#include "cli/periods_lot_option.h"
#include "store/birth_inputs.h"
#include "store/birth_store.h"
#include "store/number_text.h"
#include "store/store_location.h"
#include "timelords/stack_birth.h"
#include "zodiac/sign_names.h"

namespace kalvero::cli {

namespace {

// The starting sign of a saved birth: by hand, or the sign of its lot in its chart under the
// rules (the lots by night, Spirit in Fortune's sign).
std::string StartSign(const store::BirthRecord& birth, const periods::PeriodRules& rules) {
    // No lot means a sign chosen by hand: no chart is cast, so such a birth needs no place.
    const std::optional<chart::Lot> lot = chart::LotOf(birth.startFrom);
    if (!lot) {
        return birth.sign;
    }
    // The message is built in every case, but used only when the place or zone is missing.
    chart::ChartInput input = PlacedBirthChartInput(
        birth, "The starting sign of birth " + std::to_string(birth.id) +
                   " is the sign of the Lot of " + std::string(chart::LotTitle(*lot)) +
                   ", which needs its place and zone; give them with 'kalvero-cli births "
                   "update', or give --sign NAME");
    // Set before the chart is cast and passed again to LotRulesUnder, so that the chart and its
    // lots follow one night rule.
    input.reverseAtNight = rules.nightLots == periods::NightLotsRule::Reversed;
    const chart::Ephemeris ephemeris;
    const chart::Chart birthChart = chart::CastChart(input, ephemeris);
    // The bodies are placed at the cast chart's own moment, so that the lots and the chart agree.
    const chart::ChartBodies bodies =
        chart::PlaceBodies(ephemeris, birthChart.time.julianDay, chart::NodeKind::Mean, false);
    const chart::LotLongitudes lots =
        chart::ChartLots(birthChart, bodies, timelords::LotRulesUnder(rules, input.reverseAtNight));
    return std::string(zodiac::LongSignName(chart::StartingSignAmongLots(
        birth.startFrom, store::HandSignOf(birth), lots, timelords::SharedSignSpiritOf(rules))));
}

// Whether the listing starts from the sign as saved: a birth saved so, or one whose lot the
// options replace.
bool StartsFromSavedSign(const store::BirthRecord& birth, const ParsedOptions& options) {
    return !StartLot(birth.startFrom) || options.Has("--sign") || options.Has("--lot");
}

}  // namespace

chart::ChartInput PlacedBirthChartInput(const store::BirthRecord& birth,
                                        const std::string& missing) {
    if (!store::HasChartPlace(birth)) {
        throw std::runtime_error(missing);
    }
    return store::ChartInputOf(birth);
}

std::unique_ptr<store::BirthStore> OpenBirthsFile(const ParsedOptions& options,
                                                  const std::optional<std::string>& environmentDb,
                                                  const store::UtcClock& clock,
                                                  std::ostream& notes) {
    // Has is asked first, so that an absent --db stays nullopt and ChooseStorePath can turn to the
    // environment.
    const std::optional<std::string> db =
        options.Has("--db") ? std::optional<std::string>(options.Value("--db")) : std::nullopt;
    auto births =
        std::make_unique<store::BirthStore>(store::ChooseStorePath(db, environmentDb), clock);
    if (!births->Notice().empty()) {
        notes << births->Notice() << '\n';
    }
    return births;
}

std::int64_t SavedBirthId(const ParsedOptions& options) {
    const std::string idText = options.Value("--birth");
    const std::optional<std::int32_t> id = store::ParseInteger(idText);
    if (!id || *id <= 0) {
        throw UsageError("--birth '" + idText + "' is not the id of a birth");
    }
    return *id;
}

periods::GeneralListingInput SavedBirthListing(const store::BirthRecord& birth,
                                               const ParsedOptions& options,
                                               const periods::PeriodRules& rules) {
    periods::GeneralListingInput listing = store::ListingInputOf(birth);
    // --sign and --lot choose the starting sign over the saved choice.
    if (!options.Has("--sign") && !options.Has("--lot")) {
        // StartSign throws for a lot without a place; with --sign or --lot it is not called.
        listing.startSignName = StartSign(birth, rules);
    }
    return listing;
}

reports::ReportBirth SavedBirthReport(const store::BirthRecord& birth,
                                      const ParsedOptions& options) {
    reports::ReportBirth report;
    report.place = birth.place;
    report.latitude = birth.latitude;
    report.longitude = birth.longitude;
    report.zone = birth.zone;
    if (!StartsFromSavedSign(birth, options)) {
        // StartsFromSavedSign is false only when StartLot has a value, so there is a lot to
        // dereference. Otherwise startFrom keeps its default.
        report.startFrom = chart::LotKey(*StartLot(birth.startFrom));
    }
    return report;
}

}  // namespace kalvero::cli
