// The only file that includes libgeonames' header.
#include "geonames_reference.h"

#include <geonames.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace kalvero::testing {

namespace {

// geonames_get_city hands over a city that the caller must free. Through this deleter the
// unique_ptr frees it at the end of each turn of the loop, also when push_back throws.
struct CityDeleter {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};

// Building a std::string from a null pointer is undefined, so a missing text becomes an empty one.
std::string TextOrEmpty(const gchar* text) {
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

std::vector<ReferencePlace> GeonamesPlaces() {
    std::vector<ReferencePlace> places;
    const gint count = geonames_get_n_cities();
    for (gint i = 0; i < count; ++i) {
        const std::unique_ptr<GeonamesCity, CityDeleter> city(geonames_get_city(i));
        if (!city) {
            continue;
        }
        GeonamesCity* const raw = city.get();
        places.push_back({TextOrEmpty(geonames_city_get_name(raw)),
                          TextOrEmpty(geonames_city_get_country_code(raw)),
                          geonames_city_get_latitude(raw), geonames_city_get_longitude(raw),
                          TextOrEmpty(geonames_city_get_timezone(raw))});
    }
    return places;
}

ZoneLinks::ZoneLinks() {
    std::ifstream data("/usr/share/zoneinfo/tzdata.zi");
    if (!data) {
        throw std::runtime_error("/usr/share/zoneinfo/tzdata.zi cannot be read");
    }
    std::string line;
    while (std::getline(data, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string target;
        std::string alias;
        // A link line reads "L target alias": "L Europe/Kyiv Europe/Kiev" stores Europe/Kyiv under
        // Europe/Kiev. The alias is the key because several aliases may share one target.
        if (fields >> kind >> target >> alias && kind == "L") {
            targets_[alias] = target;
        }
    }
}

// A name that is no alias comes back unchanged, whether it is a zone of its own or unknown.
std::string ZoneLinks::Canonical(const std::string& zone) const {
    const auto link = targets_.find(zone);
    return link != targets_.end() ? link->second : zone;
}

}  // namespace kalvero::testing
