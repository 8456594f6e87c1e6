/*
 * Converts a listing input's local birth date and time to universal time and returns the altered
 * copy.
 */
#include "app/place/universal_listing.h"

#include <QString>

#include "chart/civil_time.h"
#include "chart/civil_time_of_day.h"
#include "rtl/time_text.h"

namespace kalvero::app {

periods::GeneralListingInput InUniversalTime(periods::GeneralListingInput input,
                                             const chart::ChartInput& place) {
    const chart::CivilDateTime local = chart::CivilDateTimeAt(
        input.birth.year, input.birth.month, input.birth.day, rtl::StrToTime(input.timeText));
    const chart::CivilDateTime universal =
        chart::ToUniversalTime(local, place.zone, place.longitude, place.fold).universal;
    // The date is replaced along with the time: 00:30 on 1 January, one hour ahead of universal
    // time, becomes 23:30:00 on 31 December of the year before.
    input.birth = {universal.year, universal.month, universal.day};
    input.timeText =
        QString::asprintf("%02d:%02d:%02d", universal.hour, universal.minute, universal.second)
            .toStdString();
    return input;
}

}  // namespace kalvero::app
