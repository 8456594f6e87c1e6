// The place query: any text finds matches, most populous first and no more than asked for,
// each on the sphere with a zone the zone database knows, or is refused with EPlaceNotFound.
#include <cstdint>
#include <string>
#include <vector>

#include "chart/chart_errors.h"
#include "chart/civil_time.h"
#include "chart/place_search.h"
#include "fuzz_check.h"

using namespace kalvero;

namespace {

void CheckPlace(const chart::Place& place) {
    FUZZ_CHECK(place.latitude >= -90.0 && place.latitude <= 90.0);
    FUZZ_CHECK(place.longitude >= -180.0 && place.longitude <= 180.0);
    FUZZ_CHECK(!place.name.empty());
    FUZZ_CHECK(!place.zone.empty());
    bool zoneKnown = true;
    try {
        chart::ToUniversalTime({2000, 1, 1, 12, 0, 0}, place.zone, place.longitude,
                               chart::Fold::Earlier);
    } catch (const chart::EUnknownZone&) {
        zoneKnown = false;
    }
    FUZZ_CHECK(zoneKnown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t limit = data[0] % 8;  // 0 to 7
    const std::string query(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<chart::Place> places;
    try {
        places = chart::SearchPlaces(query, limit);
    } catch (const chart::EPlaceNotFound& error) {
        FUZZ_CHECK(std::string(error.what()).find("place query") != std::string::npos);
        return 0;
    }
    FUZZ_CHECK(places.size() <= limit);
    for (std::size_t i = 0; i < places.size(); ++i) {
        CheckPlace(places[i]);
        FUZZ_CHECK(i == 0 || places[i - 1].population >= places[i].population);
    }
    // The most populous match as FindPlace gives it (a second query: every other input).
    if ((data[0] & 8) == 0) {
        return 0;
    }
    try {
        const chart::Place first = chart::FindPlace(query);
        CheckPlace(first);
        FUZZ_CHECK(places.empty() || first.population == places.front().population);
    } catch (const chart::EPlaceNotFound& error) {
        FUZZ_CHECK(places.empty());
        FUZZ_CHECK(std::string(error.what()).find("No place matches") == 0);
    }
    return 0;
}
