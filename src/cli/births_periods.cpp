#include "cli/births_periods.h"

#include <optional>
#include <string>

#include "chart/chart.h"
#include "chart/civil_time_of_day.h"
#include "chart/zodiac_position.h"
#include "rtl/time_text.h"
#include "store/birth_fold.h"
#include "store/birth_store.h"
#include "store/number_text.h"
#include "store/store_location.h"

namespace kalvero::cli {

namespace {

// The sign of the birth's Lot of Fortune or Spirit, from its chart.
std::string LotSign(const store::BirthRecord& birth) {
    const bool fortune = birth.startFrom == store::StartFrom::Fortune;
    if (!birth.latitude || !birth.longitude || birth.zone.empty()) {
        throw std::runtime_error("The starting sign of birth " + std::to_string(birth.id) +
                                 " is the sign of the Lot of " + (fortune ? "Fortune" : "Spirit") +
                                 ", which needs its place and zone; give them with 'kalvero-cli "
                                 "births update', or give --sign NAME");
    }
    chart::ChartInput input;
    input.local =
        chart::CivilDateTimeAt(birth.year, birth.month, birth.day, rtl::StrToTime(birth.time));
    input.placeName = birth.place;
    input.latitude = *birth.latitude;
    input.longitude = *birth.longitude;
    input.zone = birth.zone;
    input.fold = store::ChartFoldOf(birth.fold);
    const chart::Ephemeris ephemeris;
    const chart::Chart birthChart = chart::CastChart(input, ephemeris);
    return chart::SignNameOfLongitude(fortune ? birthChart.lots.fortune : birthChart.lots.spirit);
}

std::string StartSign(const store::BirthRecord& birth, const ParsedOptions& options) {
    if (birth.startFrom == store::StartFrom::Hand || options.Has("--sign") ||
        options.Has("--lot")) {
        return birth.sign;
    }
    return LotSign(birth);
}

}  // namespace

periods::GeneralListingInput SavedBirthListing(const ParsedOptions& options) {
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
    const store::BirthRecord birth = births.Get(*id);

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
