#include "cli/births_periods.h"

#include <optional>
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

namespace kalvero::cli {

namespace {

// The sign of the lot the birth starts from, in its chart.
std::string LotSign(const store::BirthRecord& birth, chart::Lot lot) {
    const chart::ChartInput input = SavedBirthChartInput(
        birth, "The starting sign of birth " + std::to_string(birth.id) +
                   " is the sign of the Lot of " + std::string(chart::LotTitle(lot)) +
                   ", which needs its place and zone; give them with 'kalvero-cli births "
                   "update', or give --sign NAME");
    const chart::Ephemeris ephemeris;
    const chart::Chart birthChart = chart::CastChart(input, ephemeris);
    return periods::TChronocrator().ReturnSignText(
        chart::ChartLotSign(birthChart, lot, {input.reverseAtNight}));
}

std::string StartSign(const store::BirthRecord& birth, const ParsedOptions& options) {
    const std::optional<chart::Lot> lot = StartLot(birth.startFrom);
    if (!lot || options.Has("--sign") || options.Has("--lot")) {
        return birth.sign;
    }
    return LotSign(birth, *lot);
}

}  // namespace

store::BirthRecord SavedBirth(const ParsedOptions& options) {
    const std::string idText = options.Value("--birth");
    const std::optional<std::int32_t> id = store::ParseInteger(idText);
    if (!id || *id <= 0) {
        throw UsageError("--birth '" + idText + "' is not the id of a birth");
    }
    const std::optional<std::string> db =
        options.Has("--db") ? std::optional<std::string>(options.Value("--db")) : std::nullopt;
    const store::SystemUtcClock clock;
    const store::BirthStore births(store::ChooseStorePath(db, store::StorePathFromEnvironment()),
                                   clock);
    return births.Get(*id);
}

chart::ChartInput SavedBirthChartInput(const store::BirthRecord& birth,
                                       const std::string& missing) {
    if (!birth.latitude || !birth.longitude || birth.zone.empty()) {
        throw std::runtime_error(missing);
    }
    chart::ChartInput input;
    input.local =
        chart::CivilDateTimeAt(birth.year, birth.month, birth.day, rtl::StrToTime(birth.time));
    input.placeName = birth.place;
    input.latitude = *birth.latitude;
    input.longitude = *birth.longitude;
    input.zone = birth.zone;
    input.fold = store::ChartFoldOf(birth.fold);
    return input;
}

periods::GeneralListingInput SavedBirthListing(const ParsedOptions& options) {
    const store::BirthRecord birth = SavedBirth(options);
    periods::GeneralListingInput listing;
    listing.name = birth.name;
    listing.startSignName = StartSign(birth, options);
    listing.birth = {birth.year, birth.month, birth.day};
    listing.timeText = birth.time;
    listing.numberText = std::to_string(birth.generalPeriods);
    listing.looseBondMajor = birth.looseBondMajor;
    listing.style.longSignNames = birth.longSignNames;
    listing.style.dateStyle = birth.dateOrder;
    return listing;
}

}  // namespace kalvero::cli
