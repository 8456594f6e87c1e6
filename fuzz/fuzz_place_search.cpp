// The place query against the built atlas: any text finds matches, those named exactly so first
// and each group most populous first, no more than asked for, each on the sphere with a zone
// the zone database knows; or it is refused with EPlaceNotFound.
#include <cstdint>
#include <string>
#include <vector>

#include "chart/atlas.h"
#include "chart/atlas_location.h"
#include "chart/chart_errors.h"
#include "chart/civil_time.h"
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

// The atlas is read once for the whole run (the harness's own, not the program's).
const chart::Atlas& TheAtlas() {
    static const chart::Atlas atlas(chart::DefaultAtlasPath());
    return atlas;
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
        places = TheAtlas().Search(query, limit);
    } catch (const chart::EPlaceNotFound& error) {
        FUZZ_CHECK(std::string(error.what()).find("place query") != std::string::npos);
        return 0;
    }
    FUZZ_CHECK(places.size() <= limit);
    int rises = 0;  // the population rises once at most: where the exact names end
    for (std::size_t i = 0; i < places.size(); ++i) {
        CheckPlace(places[i]);
        rises += i > 0 && places[i - 1].population < places[i].population ? 1 : 0;
    }
    FUZZ_CHECK(rises <= 1);
    // The most populous match as FindPlace gives it (a second query: every other input).
    if ((data[0] & 8) == 0) {
        return 0;
    }
    try {
        const chart::Place first = TheAtlas().Find(query);
        CheckPlace(first);
        FUZZ_CHECK(places.empty() || (first.name == places.front().name &&
                                      first.latitude == places.front().latitude &&
                                      first.longitude == places.front().longitude));
    } catch (const chart::EPlaceNotFound& error) {
        FUZZ_CHECK(places.empty());
        FUZZ_CHECK(std::string(error.what()).find("No place matches") == 0);
    }
    return 0;
}
