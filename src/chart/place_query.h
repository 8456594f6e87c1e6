#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::chart {

// The longest place query taken, in bytes.
inline constexpr std::size_t kMaxPlaceQueryLength = 200;

// A place query read: "Paris, Texas" is the name "Paris" narrowed by "Texas".
struct PlaceQuery {
    std::string text;                     // the query without leading and trailing blanks
    std::string name;                     // the text before the first comma
    std::vector<std::string> narrowings;  // each later part between commas, blank ones left out
};

// Throws EPlaceNotFound for an empty query (blanks only count as empty), one longer than
// kMaxPlaceQueryLength, or one that is not UTF-8 text or holds a NUL character.
PlaceQuery ReadPlaceQuery(std::string_view query);

}  // namespace kalvero::chart
