#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "chart/atlas_file.h"
#include "chart/name_folding.h"
#include "chart/place.h"
#include "chart/place_query.h"

namespace kalvero::chart {

// The place atlas: every populated place of 1,000 people or more in GeoNames (about 135,000),
// with its region, country, population, coordinates and IANA zone. The caller owns it and
// loads it when first needed; a search only reads it, so threads may share a loaded atlas.
class Atlas {
  public:
    // Reads the atlas file (see DefaultAtlasPath); throws EAtlasUnavailable for a missing or
    // damaged one.
    explicit Atlas(const std::filesystem::path& file);
    explicit Atlas(AtlasFile file);

    // The places whose names begin with the query's name, blind to case and accents in both
    // directions ("Zurich" finds Zürich, "Zür" finds Zurich). Each part after a comma narrows
    // them: a country code ("Paris, FR"), a region's code ("Paris, TX"), or the beginning of a
    // region's or a country's name ("Paris, Texas", "Paris, France"). Places named exactly so
    // come first, then the others; each group most populous first. At most `limit` places; an
    // empty result means no match. Throws EPlaceNotFound for a query ReadPlaceQuery refuses.
    std::vector<Place> Search(std::string_view query, std::size_t limit) const;

    // The first place Search gives; throws EPlaceNotFound ("No place matches 'Atlantis'")
    // when there is none.
    Place Find(std::string_view query) const;

    // Every place, in the file's order.
    std::size_t size() const { return file_.Places().size(); }
    Place PlaceAt(std::size_t index) const;

  private:
    struct Match;

    // The places whose folded names begin with `name`, narrowed by every narrowing.
    std::vector<Match> Matches(const std::string& name,
                               const std::vector<std::string>& narrowings) const;
    std::string_view FoldedName(std::uint32_t place) const;
    bool Narrows(const std::string& narrowing, const AtlasRecord& place) const;

    AtlasFile file_;
    NameFolding folding_;
    std::string foldedNames_;                  // every place's folded name, one after another
    std::vector<std::uint32_t> foldedStarts_;  // where each begins; one more for the end
    std::vector<std::uint32_t> byFoldedName_;  // the places in the order of their folded names
    std::vector<std::string> countryCodes_;    // folded, as the countries are listed
    std::vector<std::string> countryNames_;
    std::vector<std::string> regionCodes_;
    std::vector<std::string> regionNames_;
};

}  // namespace kalvero::chart
