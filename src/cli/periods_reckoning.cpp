/*
 * Moves a listing's birth from local to universal time in place. The zone, longitude and fold come
 * from the place options or, failing those, from the saved birth, and the result replaces both
 * date and time text. A second call on the same listing would read the universal time as local and
 * shift it again.
 */
#include "cli/periods_reckoning.h"

#include <cstdio>
#include <stdexcept>

#include "chart/civil_time.h"
#include "chart/civil_time_of_day.h"
#include "cli/births_periods.h"
#include "cli/chart_options.h"
#include "rtl/time_text.h"

namespace kalvero::cli {

namespace {

std::string ClockText(const chart::CivilDateTime& time) {
    // The remainders keep each field within two digits, so "23:05:09" and its terminator fit
    // easily.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour % 100, time.minute % 100,
                  time.second % 100);
    return text;
}

}  // namespace

void ReckonInUniversalTime(const ParsedOptions& options, const store::BirthRecord* saved,
                           periods::GeneralListingInput& listing, std::ostream& notes) {
    const chart::CivilDateTime local =
        chart::CivilDateTimeAt(listing.birth.year, listing.birth.month, listing.birth.day,
                               rtl::StrToTime(listing.timeText));
    chart::ChartInput input;
    if (HasChartPlace(options)) {
        input = ReadChartInput(options, local, notes);
    } else if (saved != nullptr && !saved->zone.empty()) {
        input = SavedBirthChartInput(*saved);
        // The saved birth supplies the place; the date and time converted are still the listing's
        // own.
        input.local = local;
    } else {
        throw std::runtime_error(
            "Reckoning the periods in universal time needs the birth's zone: give --place, or "
            "--latitude, --longitude and --zone");
    }
    const chart::UniversalTime universal =
        chart::ToUniversalTime(input.local, input.zone, input.longitude, input.fold);
    // The date is replaced along with the time because the conversion can cross midnight: 23:30 at
    // five hours behind universal time becomes 04:30 on the next day.
    listing.birth = {universal.universal.year, universal.universal.month, universal.universal.day};
    listing.timeText = ClockText(universal.universal);
}

}  // namespace kalvero::cli
