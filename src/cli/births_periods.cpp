#include "cli/births_periods.h"

#include <optional>
#include <string>

#include "store/birth_store.h"
#include "store/number_text.h"
#include "store/store_location.h"

namespace kalvero::cli {

namespace {

periods::DateStyle ListDateStyle(store::DateOrder order) {
    switch (order) {
        case store::DateOrder::European:
            return periods::DateStyle::European;
        case store::DateOrder::Scientific:
            return periods::DateStyle::Scientific;
        case store::DateOrder::American:
            break;
    }
    return periods::DateStyle::American;
}

std::string StartSign(const store::BirthRecord& birth, const ParsedOptions& options) {
    if (birth.startFrom == store::StartFrom::Hand || options.Has("--sign")) {
        return birth.sign;
    }
    throw std::runtime_error("The starting sign of birth " + std::to_string(birth.id) +
                             " is chosen from the Lot of " +
                             (birth.startFrom == store::StartFrom::Fortune ? "Fortune" : "Spirit") +
                             ", which needs the birth chart; give --sign NAME");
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
    listing.style.dateStyle = ListDateStyle(birth.dateOrder);
    return listing;
}

}  // namespace kalvero::cli
