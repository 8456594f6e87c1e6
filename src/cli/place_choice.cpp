/*
 * Turns the text of --place into one place of the atlas, telling the user on the notes stream when
 * the choice was not the only one.
 */
#include "cli/place_choice.h"

#include <vector>

#include "chart/atlas.h"
#include "chart/atlas_location.h"
#include "cli/subcommand.h"

namespace kalvero::cli {

chart::Place TakeFirstPlace(const ParsedOptions& options, std::ostream& notes) {
    if (options.Has("--latitude") || options.Has("--longitude")) {
        throw UsageError("give either --place or --latitude and --longitude, not both");
    }
    const std::string query = options.Value("--place");
    const chart::Atlas atlas(chart::DefaultAtlasPath());
    // Two results are enough: the second only shows that the query was ambiguous, and is never
    // returned.
    const std::vector<chart::Place> places = atlas.Search(query, 2);
    if (places.empty()) {
        atlas.Find(query);  // throws "No place matches '...'"
    }
    const chart::Place& place = places.front();
    if (places.size() > 1) {
        notes << "'" << query << "' matches several places; took " << chart::PlaceLabel(place)
              << " (see kalvero-cli places)\n";
    }
    return place;
}

}  // namespace kalvero::cli
