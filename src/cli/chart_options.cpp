#include "cli/chart_options.h"

#include <charconv>
#include <ostream>
#include <vector>

#include "chart/chart_errors.h"
#include "chart/place_search.h"
#include "cli/subcommand.h"

namespace kalvero::cli {

namespace {

// How many matches a note about the place taken mentions at most.
constexpr std::size_t kPlaceNoteMatches = 5;

double Degrees(const ParsedOptions& options, const std::string& name, const char* what) {
    const std::string text = RequiredValue(options, name);
    const std::size_t start = !text.empty() && text.front() == '+' ? 1 : 0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (text.size() == start || result.ec != std::errc() ||
        result.ptr != text.data() + text.size()) {
        throw chart::ECoordinateOutOfRange("'" + text + "' is not a " + what +
                                           " in decimal degrees");
    }
    return value;
}

chart::Fold ReadFold(const ParsedOptions& options) {
    if (!options.Has("--fold")) {
        return chart::Fold::Refuse;
    }
    const std::string fold = options.Value("--fold");
    if (fold == "earlier") {
        return chart::Fold::Earlier;
    }
    if (fold == "later") {
        return chart::Fold::Later;
    }
    throw UsageError("--fold must be earlier or later, not '" + fold + "'");
}

void ReadPlace(const ParsedOptions& options, chart::ChartInput& input, std::ostream& notes) {
    if (options.Has("--latitude") || options.Has("--longitude")) {
        throw UsageError("give either --place or --latitude and --longitude, not both");
    }
    const std::string query = options.Value("--place");
    const std::vector<chart::Place> places = chart::SearchPlaces(query, kPlaceNoteMatches);
    if (places.empty()) {
        chart::FindPlace(query);  // throws "No place matches '...'"
    }
    const chart::Place& place = places.front();
    if (places.size() > 1) {
        notes << "'" << query << "' matches several places; took " << chart::PlaceLabel(place)
              << " (see kalvero-cli places)\n";
    }
    input.placeName = chart::PlaceLabel(place);
    input.latitude = place.latitude;
    input.longitude = place.longitude;
    input.zone = options.Has("--zone") ? options.Value("--zone") : place.zone;
}

}  // namespace

const char* const kChartPlaceUsage =
    "  --place QUERY          birth place, the most populous match of the place list\n"
    "                         (see kalvero-cli places); its zone unless --zone is given\n"
    "  --latitude DEG         instead of --place: latitude, decimal degrees, north positive\n"
    "  --longitude DEG        and longitude, decimal degrees, east positive\n"
    "  --zone ZONE            IANA zone id (Europe/Paris) with its full history, or a fixed\n"
    "                         offset (+05:30, -4, UT); required with --latitude\n"
    "  --fold earlier|later   which reading of a local time the clocks showed twice to take\n"
    "  --no-reverse-at-night  by night keep the day formulas of the lots\n";

void AddChartPlaceOptions(OptionTable& table) {
    for (const char* name : {"--place", "--latitude", "--longitude", "--zone", "--fold"}) {
        table[name] = 1;
    }
    table["--no-reverse-at-night"] = 0;
}

bool HasChartPlace(const ParsedOptions& options) {
    return options.Has("--place") || options.Has("--latitude") || options.Has("--longitude") ||
           options.Has("--zone");
}

chart::ChartInput ReadChartInput(const ParsedOptions& options, const chart::CivilDateTime& local,
                                 std::ostream& notes) {
    chart::ChartInput input;
    input.local = local;
    input.fold = ReadFold(options);
    input.reverseAtNight = !options.Has("--no-reverse-at-night");
    if (options.Has("--place")) {
        ReadPlace(options, input, notes);
        return input;
    }
    if (!options.Has("--latitude") || !options.Has("--longitude") || !options.Has("--zone")) {
        throw UsageError("give --place, or --latitude, --longitude and --zone");
    }
    input.latitude = Degrees(options, "--latitude", "latitude");
    input.longitude = Degrees(options, "--longitude", "longitude");
    chart::CheckCoordinates(input.latitude, input.longitude);
    input.zone = options.Value("--zone");
    return input;
}

}  // namespace kalvero::cli
