#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/name_folding.h"

namespace kalvero::chart {

// Where a string of the atlas lies in its text block.
struct AtlasText {
    std::uint32_t offset = 0;
    std::uint16_t length = 0;
};

struct AtlasCountry {
    std::string code;  // ISO 3166 alpha-2 ("CH")
    AtlasText name;
};

struct AtlasRegion {
    AtlasText code;  // GeoNames' first-level code within the country ("ZH", "TX", "07")
    AtlasText name;
};

inline constexpr std::uint32_t kNoAtlasRegion = 0xFFFFFFFF;

struct AtlasRecord {
    AtlasText name;
    std::uint32_t region = kNoAtlasRegion;
    std::uint16_t country = 0;
    std::uint16_t zone = 0;
    std::uint32_t population = 0;
    std::int32_t latitude = 0;   // hundred-thousandths of a degree, north positive
    std::int32_t longitude = 0;  // hundred-thousandths of a degree, east positive
};

inline constexpr double kAtlasDegreeUnits = 1e5;

// The atlas file (written by data/atlas/make_atlas.js at build time) read whole and checked:
// every string inside the text block, every index inside its table, every coordinate on the
// globe, the folds in ascending order. Throws EAtlasUnavailable for a file that cannot be read
// or is not a whole atlas.
class AtlasFile {
  public:
    explicit AtlasFile(const std::filesystem::path& path);
    // The atlas in `bytes`, named `origin` in messages.
    AtlasFile(std::string bytes, const std::string& origin);

    std::string_view Text(AtlasText text) const;

    const std::vector<AtlasCountry>& Countries() const { return countries_; }
    const std::vector<AtlasRegion>& Regions() const { return regions_; }
    const std::vector<AtlasText>& Zones() const { return zones_; }
    const std::vector<AtlasRecord>& Places() const { return places_; }
    std::vector<CharacterFold> Folds() const;

  private:
    void Read(const std::string& origin);

    std::string bytes_;
    std::size_t textStart_ = 0;
    std::size_t textSize_ = 0;
    std::vector<AtlasCountry> countries_;
    std::vector<AtlasRegion> regions_;
    std::vector<AtlasText> zones_;
    std::vector<std::pair<char32_t, AtlasText>> folds_;
    std::vector<AtlasRecord> places_;
};

}  // namespace kalvero::chart
