/*
 * Answers place searches from folded copies of the names, built once when the atlas is loaded. The
 * constructor folds the names and codes with the file's own folds and lists the place indexes in
 * folded-name order. A search folds the query the same way, finds the names that begin with it by
 * binary search, drops those a narrowing excludes and ranks the rest. Places travel as indexes
 * into the file's table until the ones kept are turned into Place values.
 */
#include "chart/atlas.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "chart/chart_errors.h"

namespace kalvero::chart {

struct Atlas::Match {
    bool exact = false;
    std::uint32_t population = 0;
    std::uint32_t place = 0;  // its place in the file; the order among equals
};

Atlas::Atlas(const std::filesystem::path& file) : Atlas(AtlasFile(file)) {}

// folding_ is built from file_, not from the moved-out parameter, so file_ must stay declared
// before folding_ in the class.
Atlas::Atlas(AtlasFile file) : file_(std::move(file)), folding_(file_.Folds()) {
    const std::vector<AtlasRecord>& places = file_.Places();
    foldedStarts_.reserve(places.size() + 1);
    for (const AtlasRecord& place : places) {
        foldedStarts_.push_back(static_cast<std::uint32_t>(foldedNames_.size()));
        foldedNames_ += folding_.Folded(file_.Text(place.name));
    }
    // The extra end entry lets FoldedName take a length as the next start minus its own, even for
    // the last place: starts 0, 6, 11 give names of 6 and 5 bytes.
    foldedStarts_.push_back(static_cast<std::uint32_t>(foldedNames_.size()));
    byFoldedName_.resize(places.size());
    for (std::uint32_t i = 0; i < byFoldedName_.size(); ++i) {
        byFoldedName_[i] = i;
    }
    // The file lists the places in this order already; an atlas that does not is sorted here.
    const auto byName = [this](std::uint32_t a, std::uint32_t b) {
        return FoldedName(a) < FoldedName(b);
    };
    if (!std::is_sorted(byFoldedName_.begin(), byFoldedName_.end(), byName)) {
        std::stable_sort(byFoldedName_.begin(), byFoldedName_.end(), byName);
    }
    for (const AtlasCountry& country : file_.Countries()) {
        countryCodes_.push_back(folding_.Folded(country.code));
        countryNames_.push_back(folding_.Folded(file_.Text(country.name)));
    }
    for (const AtlasRegion& region : file_.Regions()) {
        regionCodes_.push_back(folding_.Folded(file_.Text(region.code)));
        regionNames_.push_back(folding_.Folded(file_.Text(region.name)));
    }
}

std::string_view Atlas::FoldedName(std::uint32_t place) const {
    return std::string_view(foldedNames_)
        .substr(foldedStarts_[place], foldedStarts_[place + 1] - foldedStarts_[place]);
}

// A code must match whole while a name may be cut short: "tx" takes Texas by its code, "tex" by
// its name. An empty narrowing would let every place through, since every name begins with it.
bool Atlas::Narrows(const std::string& narrowing, const AtlasRecord& place) const {
    if (narrowing == countryCodes_[place.country] ||
        countryNames_[place.country].starts_with(narrowing)) {
        return true;
    }
    return place.region != kNoAtlasRegion && (narrowing == regionCodes_[place.region] ||
                                              regionNames_[place.region].starts_with(narrowing));
}

std::vector<Atlas::Match> Atlas::Matches(const std::string& name,
                                         const std::vector<std::string>& narrowings) const {
    const std::vector<AtlasRecord>& places = file_.Places();
    // Names that begin with the wanted text stand together, starting at the first name not less
    // than it, so the walk below can end at the first that does not: "par" passes "paris" and
    // "parma" and stops at "pasadena".
    auto at = std::lower_bound(byFoldedName_.begin(), byFoldedName_.end(), name,
                               [this](std::uint32_t place, const std::string& wanted) {
                                   return FoldedName(place) < wanted;
                               });
    std::vector<Match> matches;
    for (; at != byFoldedName_.end() && FoldedName(*at).starts_with(name); ++at) {
        const AtlasRecord& place = places[*at];
        const bool narrowed =
            std::all_of(narrowings.begin(), narrowings.end(),
                        [&](const std::string& narrowing) { return Narrows(narrowing, place); });
        if (narrowed) {
            matches.push_back({FoldedName(*at) == name, place.population, *at});
        }
    }
    return matches;
}

std::vector<Place> Atlas::Search(std::string_view query, std::size_t limit) const {
    const PlaceQuery read = ReadPlaceQuery(query);
    const std::string name = folding_.Folded(read.name);
    std::vector<std::string> narrowings;
    for (const std::string& narrowing : read.narrowings) {
        narrowings.push_back(folding_.Folded(narrowing));
    }
    // An empty name begins every folded name, so without this return the search would rank the
    // whole atlas.
    if (name.empty() || limit == 0) {
        return {};
    }
    std::vector<Match> matches = Matches(name, narrowings);
    // The exact names first, then the most populous, then the file's order.
    const auto better = [](const Match& a, const Match& b) {
        // Swapping a and b in the first two fields sorts those downwards while the place index
        // sorts upwards. An exact name with 5,000 people thus precedes a longer one with
        // 2,000,000. The index differs for each match and settles every tie, so the unstable
        // partial sort still gives one fixed order.
        return std::tie(b.exact, b.population, a.place) < std::tie(a.exact, a.population, b.place);
    };
    const std::size_t kept = std::min(limit, matches.size());
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept),
                      matches.end(), better);
    std::vector<Place> found;
    found.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        found.push_back(PlaceAt(matches[i].place));
    }
    return found;
}

Place Atlas::Find(std::string_view query) const {
    std::vector<Place> places = Search(query, 1);
    if (places.empty()) {
        throw EPlaceNotFound("No place matches '" + ReadPlaceQuery(query).text + "'");
    }
    return std::move(places.front());
}

Place Atlas::PlaceAt(std::size_t index) const {
    // at() throws std::out_of_range for an index past the last place; the lookups below go
    // unchecked because AtlasFile::Read has tested each country, region and zone index against its
    // table.
    const AtlasRecord& record = file_.Places().at(index);
    Place place;
    place.name = std::string(file_.Text(record.name));
    if (record.region != kNoAtlasRegion) {
        place.region = std::string(file_.Text(file_.Regions()[record.region].name));
    }
    place.country = std::string(file_.Text(file_.Countries()[record.country].name));
    place.latitude = record.latitude / kAtlasDegreeUnits;
    place.longitude = record.longitude / kAtlasDegreeUnits;
    place.zone = std::string(file_.Text(file_.Zones()[record.zone]));
    place.population = record.population;
    return place;
}

}  // namespace kalvero::chart
