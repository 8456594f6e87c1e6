#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "chart/place.h"

namespace kalvero::chart {

// The longest query the search takes, in bytes.
inline constexpr std::size_t kMaxPlaceQueryLength = 200;

// The places whose names match the query, most populous first, at most `limit` of them. The
// place list (GeoNames, about 24,000 places of 15,000 people or more) is read on the first
// query. Accents are ignored: "Zürich" finds Zurich. An empty result means no match. Throws
// EPlaceNotFound for an empty query (blanks only count as empty), one longer than
// kMaxPlaceQueryLength or one that is not UTF-8 text. One query at a time: the list is shared.
std::vector<Place> SearchPlaces(std::string_view query, std::size_t limit);

// The most populous match; throws EPlaceNotFound ("No place matches 'Atlantis'") when there is
// none.
Place FindPlace(std::string_view query);

}  // namespace kalvero::chart
