// kalvero-cli places: the places of the atlas that match a query, the exact name first, then
// the most populous.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chart/atlas.h"
#include "chart/atlas_location.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "rtl/json_text.h"
#include "rtl/shortest_number_text.h"
#include "rtl/text_conversion.h"

namespace kalvero::cli {

namespace {

// The range 1 to 100 and the default 10 stand here as plain text. They repeat kMaxLimit, the
// message in ReadLimit and its fallback "10", so a change to one needs a change to the others.
constexpr const char* kPlacesUsage =
    "usage: kalvero-cli places QUERY [--limit N] [--format text|json]\n"
    "\n"
    "The places whose names begin with QUERY, case and accents ignored (Zurich finds\n"
    "Zürich, Koln finds Köln), those named exactly so first, then the most populous: name,\n"
    "region, country, latitude and longitude (decimal degrees, north and east positive),\n"
    "IANA time zone and population. Parts after a comma narrow the search by region or\n"
    "country: \"Paris, Texas\", \"Paris, TX\", \"Paris, FR\", \"Paris, France\". The atlas\n"
    "holds GeoNames' populated places of 1,000 people or more (CC BY 4.0), each with the\n"
    "zone of its coordinates.\n"
    "\n"
    "  --limit N        at most N places, 1 to 100 (default 10)\n"
    "  --format FORMAT  text (default): one place a line, its fields separated by tabs;\n"
    "                   json: an array of objects\n"
    "  --help           this text\n"
    "\n"
    "No match, or an empty query, is an error (exit code 1).\n";

// Each number is how many arguments the option takes after its name. SplitPositionals and the
// option parsing in RunSubcommand both get this table, so the two work from the same counts.
const OptionTable kPlacesOptions = {{"--limit", 1}, {"--format", 1}, {"--help", 0}};

constexpr std::int32_t kMaxLimit = 100;

// The arguments that are not options or option values; the options go to `options`.
std::vector<std::string> SplitPositionals(const std::vector<std::string>& args,
                                          std::vector<std::string>& options) {
    std::vector<std::string> positionals;
    // "Paris --limit 5" leaves Paris as the positional and sends --limit and 5 to the options;
    // without the table, 5 would pass for a second query.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only a leading "--" marks an option, so "-h" counts as a query here.
        if (arg.rfind("--", 0) != 0) {
            positionals.push_back(arg);
            continue;
        }
        options.push_back(arg);
        const auto known = kPlacesOptions.find(arg);
        // An unknown option is taken to have no values; it is still passed on, so that the option
        // parsing gets to see it.
        const int values = known == kPlacesOptions.end() ? 0 : known->second;
        // The bound on i lets an option at the very end, such as a last --limit, go on without its
        // value instead of reading past the arguments.
        for (int v = 0; v < values && i + 1 < args.size(); ++v) {
            options.push_back(args[++i]);
        }
    }
    return positionals;
}

std::size_t ReadLimit(const ParsedOptions& options) {
    const std::string text = options.Value("--limit", "10");
    const std::optional<std::int32_t> limit = rtl::TryStrToInt(text);
    // Text that does not convert and numbers out of range share one message: "0", "101" and "ten"
    // are refused, "1" and "100" pass. The cast below relies on this check, since a negative
    // number would become a huge unsigned one.
    if (!limit || *limit < 1 || *limit > kMaxLimit) {
        throw UsageError("--limit must be a whole number from 1 to 100, not '" + text + "'");
    }
    return static_cast<std::size_t>(*limit);
}

void PrintText(const std::vector<chart::Place>& places, std::ostream& out) {
    for (const chart::Place& place : places) {
        out << place.name << '\t' << place.region << '\t' << place.country << '\t'
            << rtl::ShortestNumberText(place.latitude) << '\t'
            << rtl::ShortestNumberText(place.longitude) << '\t' << place.zone << '\t'
            << place.population << '\n';
    }
}

void PrintJson(const std::vector<chart::Place>& places, std::ostream& out) {
    out << '[';
    for (std::size_t i = 0; i < places.size(); ++i) {
        const chart::Place& place = places[i];
        // The separator comes before each object, a bare line break for the first and a comma for
        // the rest, so no comma trails the last one.
        out << (i == 0 ? "\n" : ",\n") << "  {\"name\": " << rtl::JsonString(place.name)
            << ", \"region\": " << rtl::JsonString(place.region)
            << ", \"country\": " << rtl::JsonString(place.country)
            << ", \"latitude\": " << rtl::ShortestNumberText(place.latitude)
            << ", \"longitude\": " << rtl::ShortestNumberText(place.longitude)
            << ", \"zone\": " << rtl::JsonString(place.zone)
            << ", \"population\": " << place.population << '}';
    }
    out << "\n]\n";
}

int Places(const std::string& query, const ParsedOptions& options, CommandStreams streams) {
    // Both options are checked before the atlas is opened, so a wrong call is reported without a
    // search.
    const std::string format = options.Value("--format", "text");
    if (format != "text" && format != "json") {
        throw UsageError("--format must be text or json, not '" + format + "'");
    }
    const std::size_t limit = ReadLimit(options);
    const chart::Atlas atlas(chart::DefaultAtlasPath());
    const std::vector<chart::Place> places = atlas.Search(query, limit);
    if (places.empty()) {
        atlas.Find(query);  // throws "No place matches '...'"
    }
    if (format == "json") {
        PrintJson(places, streams.out);
    } else {
        PrintText(places, streams.out);
    }
    return kExitOk;
}

}  // namespace

int RunPlacesCommand(const std::vector<std::string>& args, CommandStreams streams) {
    std::vector<std::string> optionArgs;
    const std::vector<std::string> positionals = SplitPositionals(args, optionArgs);
    return RunSubcommand("places", optionArgs, kPlacesOptions, kPlacesUsage, streams,
                         [&](const ParsedOptions& options) {
                             // The count is checked inside the body, so --help is answered first
                             // and the UsageError reaches RunSubcommand, which adds the usage and
                             // returns 2. An unquoted San Francisco gives two positionals and is
                             // refused.
                             if (positionals.size() != 1) {
                                 throw UsageError(
                                     "give exactly one QUERY (quote a query with "
                                     "blanks)");
                             }
                             return Places(positionals.front(), options, streams);
                         });
}

}  // namespace kalvero::cli
