// The atlas's zones (from the zone boundaries at each place's coordinates) against libgeonames'
// (GeoNames' own zone of each place), wherever both know a place: the same name in the same
// country within a tenth of a degree. A link and its target are the same zone ("Europe/Kiev" is
// "Europe/Kyiv").
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "chart/atlas.h"
#include "chart/atlas_location.h"
#include "geonames_reference.h"

namespace kalvero::chart {
namespace {

constexpr double kSamePlaceDegrees = 0.1;
constexpr double kLeastAgreeingShare = 0.99;

// The atlas's place of that name and country nearest the reference's coordinates.
std::optional<Place> SamePlace(const Atlas& atlas, const testing::ReferencePlace& reference) {
    if (reference.name.empty() || reference.name.find(',') != std::string::npos) {
        return std::nullopt;
    }
    std::optional<Place> nearest;
    double nearestDistance = kSamePlaceDegrees;
    for (Place& place : atlas.Search(reference.name + ", " + reference.countryCode, 50)) {
        const double distance =
            std::hypot(place.latitude - reference.latitude, place.longitude - reference.longitude);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = std::move(place);
        }
    }
    return nearest;
}

TEST(AtlasZones, AgreeWithGeonamesForNearlyEveryPlaceBothKnow) {
    const Atlas atlas(DefaultAtlasPath());
    const std::vector<testing::ReferencePlace> references = testing::GeonamesPlaces();
    ASSERT_GT(references.size(), 20000u);
    const testing::ZoneLinks links;
    std::size_t known = 0;
    std::size_t agreeing = 0;
    std::cout << "Zones that differ (place, country: atlas, libgeonames):\n";
    for (const testing::ReferencePlace& reference : references) {
        const std::optional<Place> place = SamePlace(atlas, reference);
        if (!place) {
            continue;
        }
        ++known;
        if (links.Canonical(place->zone) == links.Canonical(reference.zone)) {
            ++agreeing;
        } else {
            std::cout << "  " << place->name << ", " << reference.countryCode << ": " << place->zone
                      << ", " << reference.zone << '\n';
        }
    }
    const double share = static_cast<double>(agreeing) / static_cast<double>(known);
    std::cout << "Both know " << known << " of libgeonames' " << references.size()
              << " places; their zones agree for " << agreeing << " (" << 100.0 * share << "%).\n";
    EXPECT_GT(known, references.size() * 9 / 10);
    EXPECT_GE(share, kLeastAgreeingShare);
}

}  // namespace
}  // namespace kalvero::chart
