/*
 * Validates coordinates and builds display names for a place. Both coordinate errors name the
 * rejected value through a helper that also copes with non-finite input.
 */
#include "chart/place.h"

#include <cmath>
#include <string>

#include "chart/chart_errors.h"
#include "rtl/shortest_number_text.h"

namespace kalvero::chart {

namespace {

std::string DegreesText(double degrees) {
    if (!std::isfinite(degrees)) {
        return "not a number";
    }
    return rtl::ShortestNumberText(degrees);
}

}  // namespace

void CheckCoordinates(double latitude, double longitude) {
    // The finite test is needed because NaN compares false with every bound and would pass the
    // range check alone. Exactly 90 is accepted.
    if (!std::isfinite(latitude) || std::fabs(latitude) > 90.0) {
        throw ECoordinateOutOfRange("The latitude must lie between -90 and 90 degrees, not " +
                                    DegreesText(latitude));
    }
    if (!std::isfinite(longitude) || std::fabs(longitude) > 180.0) {
        throw ECoordinateOutOfRange("The longitude must lie between -180 and 180 degrees, not " +
                                    DegreesText(longitude));
    }
}

std::string PlaceLabel(const Place& place) {
    std::string label = place.name;
    for (const std::string* part : {&place.region, &place.country}) {
        // Skips a part that repeats the name, so a city state reads "Singapore", not "Singapore,
        // Singapore".
        if (!part->empty() && *part != place.name) {
            label += ", " + *part;
        }
    }
    return label;
}

}  // namespace kalvero::chart
