/*
 * Registers the options that say where and how a chart is cast, and turns them into a
 * chart::ChartInput. AddChartPlaceOptions has to fill the table before parsing; ReadChartInput
 * then works on the parsed result. The place comes either from an atlas search or from typed
 * coordinates with a zone, and --place is looked at first.
 */
#include "cli/chart_options.h"

#include <ostream>
#include <vector>

#include "chart/chart_errors.h"
#include "chart/decimal_degrees_text.h"
#include "chart/place.h"
#include "cli/place_choice.h"
#include "cli/subcommand.h"

namespace kalvero::cli {

namespace {

double Degrees(const ParsedOptions& options, const std::string& name, const char* what) {
    return chart::ParseDecimalDegrees(RequiredValue(options, name), what);
}

// A missing --fold becomes Refuse, a value of its own, so no reading of a doubled hour is picked
// silently. An empty or unknown word throws.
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
    const chart::Place place = TakeFirstPlace(options, notes);
    input.placeName = chart::PlaceLabel(place);
    input.latitude = place.latitude;
    input.longitude = place.longitude;
    // Only the zone can be overridden here: Paris with --zone +05:30 keeps the coordinates of
    // Paris.
    input.zone = options.Has("--zone") ? options.Value("--zone") : place.zone;
}

}  // namespace

// Gets joined between other usage lines, so it must keep their columns and end with a newline.
const char* const kChartPlaceUsage =
    "  --place QUERY          birth place, the first match of the atlas (see kalvero-cli\n"
    "                         places); its zone unless --zone is given\n"
    "  --latitude DEG         instead of --place: latitude, decimal degrees, north positive\n"
    "  --longitude DEG        and longitude, decimal degrees, east positive\n"
    "  --zone ZONE            IANA zone id (Europe/Paris) with its full history, or a fixed\n"
    "                         offset (+05:30, -4, UT); required with --latitude\n"
    "  --fold earlier|later   which reading of a local time the clocks showed twice to take\n"
    "  --no-reverse-at-night  by night keep the day formulas of the lots\n";

// Assigning by key adds the option or replaces an entry of the same name already in the table.
void AddChartPlaceOptions(OptionTable& table) {
    for (const char* name : {"--place", "--latitude", "--longitude", "--zone", "--fold"}) {
        table[name] = 1;
    }
    table["--no-reverse-at-night"] = 0;
}

// One of the four is enough, so a lone --latitude gives true although ReadChartInput refuses it as
// incomplete. --fold and --no-reverse-at-night do not count, as they name no place.
bool HasChartPlace(const ParsedOptions& options) {
    return options.Has("--place") || options.Has("--latitude") || options.Has("--longitude") ||
           options.Has("--zone");
}

chart::ChartInput ReadChartInput(const ParsedOptions& options, const chart::CivilDateTime& local,
                                 std::ostream& notes) {
    chart::ChartInput input;
    // These three fields hold for both ways of giving the place, so they are set before the early
    // return.
    input.local = local;
    input.fold = ReadFold(options);
    input.reverseAtNight = !options.Has("--no-reverse-at-night");
    if (options.Has("--place")) {
        ReadPlace(options, input, notes);
        return input;
    }
    // Without a place there is no zone to fall back on, so all three are required.
    if (!options.Has("--latitude") || !options.Has("--longitude") || !options.Has("--zone")) {
        throw UsageError("give --place, or --latitude, --longitude and --zone");
    }
    input.latitude = Degrees(options, "--latitude", "latitude");
    input.longitude = Degrees(options, "--longitude", "longitude");
    // Runs once both numbers are parsed, so text that is no number is reported before a value off
    // the globe.
    chart::CheckCoordinates(input.latitude, input.longitude);
    input.zone = options.Value("--zone");
    return input;
}

}  // namespace kalvero::cli
