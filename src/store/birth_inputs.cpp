/*
 * Derives the inputs of the period listing and of the chart from a birth record. ChartInputOf
 * checks the place first and then shares UncheckedChartInputOf, which does the actual filling.
 */
#include "store/birth_inputs.h"

#include <stdexcept>
#include <string>

#include "chart/civil_time_of_day.h"
#include "rtl/time_text.h"
#include "store/birth_fold.h"
#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::store {

periods::GeneralListingInput ListingInputOf(const BirthRecord& birth) {
    periods::GeneralListingInput listing;
    listing.name = birth.name;
    listing.startSignName = birth.sign;
    listing.birth = {birth.year, birth.month, birth.day};
    listing.timeText = birth.time;
    // The listing takes the count as text, so 3 goes in as "3".
    listing.numberText = std::to_string(birth.generalPeriods);
    listing.looseBondMajor = birth.looseBondMajor;
    listing.style.longSignNames = birth.longSignNames;
    listing.style.dateStyle = birth.dateOrder;
    return listing;
}

bool HasChartPlace(const BirthRecord& birth) {
    // The coordinates are tested for presence, not value, so a latitude of 0 on the equator counts
    // as known.
    return birth.latitude && birth.longitude && !birth.zone.empty();
}

chart::ChartInput ChartInputOf(const BirthRecord& birth) {
    if (!HasChartPlace(birth)) {
        throw std::invalid_argument("the chart of a birth needs its latitude, longitude and zone");
    }
    return UncheckedChartInputOf(birth);
}

chart::ChartInput UncheckedChartInputOf(const BirthRecord& birth) {
    chart::ChartInput input;
    // StrToTime gives the clock time as a fraction of a day, so "18:00:00" goes in as 0.75.
    input.local =
        chart::CivilDateTimeAt(birth.year, birth.month, birth.day, rtl::StrToTime(birth.time));
    input.placeName = birth.place;
    input.latitude = birth.latitude.value_or(0.0);
    input.longitude = birth.longitude.value_or(0.0);
    input.zone = birth.zone;
    input.fold = ChartFoldOf(birth.fold);
    return input;
}

int HandSignOf(const BirthRecord& birth) {
    return zodiac::SignIndexOfLongName(birth.sign).value_or(zodiac::kPisces);
}

}  // namespace kalvero::store
