// The place list of libgeonames: the only file that includes its header.
#include "chart/place_search.h"

#include <geonames.h>

#include <algorithm>
#include <memory>
#include <string>

#include "chart/chart_errors.h"

namespace kalvero::chart {

namespace {

struct GFreeDeleter {
    void operator()(void* memory) const { g_free(memory); }
};
struct CityDeleter {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};

// The early return matters: with no non-blank character `first` is npos, and substr would throw
// for that position.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Checks run on the trimmed text, so surrounding blanks do not count towards the length limit,
// which is measured in bytes: "ü" counts as two.
std::string CheckedQuery(std::string_view query) {
    const std::string trimmed = Trimmed(query);
    if (trimmed.empty()) {
        throw EPlaceNotFound("The place query is empty");
    }
    if (trimmed.size() > kMaxPlaceQueryLength) {
        throw EPlaceNotFound("The place query is longer than " +
                             std::to_string(kMaxPlaceQueryLength) + " characters");
    }
    // The later calls take a C string, which would end at an embedded NUL and search for only part
    // of the query.
    if (trimmed.find('\0') != std::string::npos ||
        !g_utf8_validate(trimmed.data(), static_cast<gssize>(trimmed.size()), nullptr)) {
        throw EPlaceNotFound("The place query is not valid text");
    }
    return trimmed;
}

// The query without accents ("Zurich" for "Zürich"), as the list's ASCII names are spelled.
std::string Unaccented(const std::string& query) {
    // The "C" locale keeps the transliteration independent of the user's language settings. GLib
    // allocates the result, so it is released with g_free.
    const std::unique_ptr<gchar, GFreeDeleter> ascii(g_str_to_ascii(query.c_str(), "C"));
    return ascii ? std::string(ascii.get()) : query;
}

// The list's indices of the cities matching the query, in the list's own order.
std::vector<gint> MatchingIndices(const std::string& query) {
    guint length = 0;
    GError* error = nullptr;
    const std::unique_ptr<gint, GFreeDeleter> indices(geonames_query_cities_sync(
        query.c_str(), GEONAMES_QUERY_DEFAULT, &length, nullptr, &error));
    // The error object belongs to this function and must be freed. Its message is not passed on: a
    // failed query that yields no array looks to the caller like one without matches.
    if (error != nullptr) {
        g_error_free(error);
    }
    if (!indices) {
        return {};
    }
    // Copies the indices out, since the GLib array is freed when the function returns.
    return std::vector<gint>(indices.get(), indices.get() + length);
}

// Building a std::string from a null pointer is undefined, so a missing field becomes empty text
// here.
std::string TextOrEmpty(const gchar* text) {
    return text != nullptr ? std::string(text) : std::string();
}

// Copies a city's fields into a Place, after which the city object is freed. A null city gives a
// Place with an empty name, the mark by which SearchPlaces leaves it out.
Place CityAt(gint index) {
    const std::unique_ptr<GeonamesCity, CityDeleter> city(geonames_get_city(index));
    if (!city) {
        return {};
    }
    GeonamesCity* const raw = city.get();
    Place place;
    place.name = TextOrEmpty(geonames_city_get_name(raw));
    place.region = TextOrEmpty(geonames_city_get_state(raw));
    place.country = TextOrEmpty(geonames_city_get_country(raw));
    place.latitude = geonames_city_get_latitude(raw);
    place.longitude = geonames_city_get_longitude(raw);
    place.zone = TextOrEmpty(geonames_city_get_timezone(raw));
    place.population = geonames_city_get_population(raw);
    return place;
}

}  // namespace

// Searches with the query as typed and, if its unaccented form differs, with that as well, then
// merges both index lists before any city is loaded. "Zürich" therefore runs two queries, "Zurich"
// one.
std::vector<Place> SearchPlaces(std::string_view query, std::size_t limit) {
    const std::string checked = CheckedQuery(query);
    std::vector<gint> indices = MatchingIndices(checked);
    const std::string unaccented = Unaccented(checked);
    if (unaccented != checked) {
        const std::vector<gint> more = MatchingIndices(unaccented);
        indices.insert(indices.end(), more.begin(), more.end());
        // std::unique removes only neighbouring duplicates, so the merged list is sorted first:
        // {4, 9} with {2, 9} becomes {2, 4, 9, 9} and then {2, 4, 9}. Without this, a city found
        // by both queries would appear twice.
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    }
    std::vector<Place> places;
    places.reserve(indices.size());
    for (const gint index : indices) {
        Place place = CityAt(index);
        if (!place.name.empty()) {
            places.push_back(std::move(place));
        }
    }
    // The stable sort keeps places of equal population in index order, so ties come out the same
    // way each time.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.population > b.population; });
    // The cut comes after sorting; cutting earlier could lose the most populous matches. A limit
    // of 0 gives an empty result.
    if (places.size() > limit) {
        places.resize(limit);
    }
    return places;
}

// A limit of 1 leaves just the most populous match. An invalid query already throws inside
// SearchPlaces, so the error below concerns valid queries without a match.
Place FindPlace(std::string_view query) {
    std::vector<Place> places = SearchPlaces(query, 1);
    if (places.empty()) {
        throw EPlaceNotFound("No place matches '" + Trimmed(query) + "'");
    }
    return std::move(places.front());
}

}  // namespace kalvero::chart
