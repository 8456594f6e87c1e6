#include "cli/births_periods.h"

#include <optional>
#include <ostream>
#include <string>

#include "chart/chart.h"
#include "chart/chart_lots.h"
#include "chart/civil_time_of_day.h"
#include "cli/birth_lot.h"
#include "periods/chronocrator.h"
#include "rtl/time_text.h"
#include "store/birth_fold.h"
#include "store/birth_store.h"
#include "store/number_text.h"
#include "store/store_location.h"
#include "timelords/stack_birth.h"

namespace kalvero::cli {

namespace {

// The sign of the lot the birth starts from, in its chart cast under the rules.
std::string LotSign(const store::BirthRecord& birth, chart::Lot lot,
                    const periods::PeriodRules& rules) {
    chart::ChartInput input = PlacedBirthChartInput(
        birth, "The starting sign of birth " + std::to_string(birth.id) +
                   " is the sign of the Lot of " + std::string(chart::LotTitle(lot)) +
                   ", which needs its place and zone; give them with 'kalvero-cli births "
                   "update', or give --sign NAME");
    input.reverseAtNight = rules.nightLots == periods::NightLotsRule::Reversed;
    const chart::Ephemeris ephemeris;
    const chart::Chart birthChart = chart::CastChart(input, ephemeris);
    const chart::ChartBodies bodies =
        chart::PlaceBodies(ephemeris, birthChart.time.julianDay, chart::NodeKind::Mean, false);
    const int sign = chart::ChartLotSign(birthChart, bodies, lot,
                                         timelords::LotRulesUnder(rules, input.reverseAtNight));
    return periods::TChronocrator().ReturnSignText(
        lot == chart::Lot::Spirit
            ? periods::SpiritReleaseSign(rules.spiritShift, sign, birthChart.fortuneSign)
            : sign);
}

// Whether the listing starts from the sign as saved: a birth saved so, or one whose lot the
// options replace.
bool StartsFromSavedSign(const store::BirthRecord& birth, const ParsedOptions& options) {
    return !StartLot(birth.startFrom) || options.Has("--sign") || options.Has("--lot");
}

std::string StartSign(const store::BirthRecord& birth, const ParsedOptions& options,
                      const periods::PeriodRules& rules) {
    if (StartsFromSavedSign(birth, options)) {
        return birth.sign;
    }
    return LotSign(birth, *StartLot(birth.startFrom), rules);
}

}  // namespace

chart::ChartInput SavedBirthChartInput(const store::BirthRecord& birth) {
    chart::ChartInput input;
    input.local =
        chart::CivilDateTimeAt(birth.year, birth.month, birth.day, rtl::StrToTime(birth.time));
    input.placeName = birth.place;
    input.latitude = birth.latitude.value_or(0.0);
    input.longitude = birth.longitude.value_or(0.0);
    input.zone = birth.zone;
    input.fold = store::ChartFoldOf(birth.fold);
    return input;
}

chart::ChartInput PlacedBirthChartInput(const store::BirthRecord& birth,
                                        const std::string& missing) {
    if (!birth.latitude || !birth.longitude || birth.zone.empty()) {
        throw std::runtime_error(missing);
    }
    return SavedBirthChartInput(birth);
}

std::unique_ptr<store::BirthStore> OpenBirthsFile(const ParsedOptions& options,
                                                  const std::optional<std::string>& environmentDb,
                                                  const store::UtcClock& clock,
                                                  std::ostream& notes) {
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
    periods::GeneralListingInput listing;
    listing.name = birth.name;
    listing.startSignName = StartSign(birth, options, rules);
    listing.birth = {birth.year, birth.month, birth.day};
    listing.timeText = birth.time;
    listing.numberText = std::to_string(birth.generalPeriods);
    listing.looseBondMajor = birth.looseBondMajor;
    listing.style.longSignNames = birth.longSignNames;
    listing.style.dateStyle = birth.dateOrder;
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
        report.startFrom = chart::LotKey(*StartLot(birth.startFrom));
    }
    return report;
}

}  // namespace kalvero::cli
