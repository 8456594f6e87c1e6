// kalvero-cli chart: the birth chart of a local date and time at a place, and the lots that
// may start a listing.
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_errors.h"
#include "chart/chart_reading.h"
#include "chart/universal_time_text.h"
#include "chart/zodiac_position.h"
#include "chart/zone_offset_text.h"
#include "cli/chart_options.h"
#include "cli/chart_reading_output.h"
#include "cli/chart_time_option.h"
#include "cli/commands.h"
#include "cli/date_option.h"
#include "cli/key_value_output.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "rtl/shortest_number_text.h"

namespace kalvero::cli {

namespace {

// Built at start-up by joining the shared place options into the middle. This relies on
// kChartPlaceUsage being a plain pointer to a literal, which is set before any dynamic
// initialization runs; were it a std::string defined in its own source file, the order of the two
// would not be fixed and this could read it too early. The first literal is wrapped in std::string
// because two character pointers cannot be added.
const std::string kChartUsage =
    std::string(
        "usage: kalvero-cli chart --date Y-M-D --time HH:MM[:SS]\n"
        "                         (--place QUERY | --latitude DEG --longitude DEG --zone ZONE)\n"
        "                         [--fold earlier|later] [--no-reverse-at-night]\n"
        "                         [--nodes mean|true] [--outer-planets] [--format text|json]\n"
        "\n"
        "The birth chart of a local date and time at a place: universal time, the Sun and the\n"
        "Moon, Ascendant and Midheaven, day or night, the Lots of Fortune and Spirit, then the\n"
        "seven planets with their whole-sign houses, places from Fortune, dignities and sect,\n"
        "the Moon's nodes, the houses' signs and the benefic and malefic of each sect.\n"
        "\n"
        "  --date Y-M-D           local date, astronomical year (Julian calendar up to\n"
        "                         1582-10-04) (required)\n"
        "  --time HH:MM[:SS]      local time on the zone's clock, 24-hour (required)\n") +
    kChartPlaceUsage +
    "  --nodes mean|true      the mean (default) or the true lunar nodes\n"
    "  --outer-planets        also Uranus, Neptune and Pluto (no dignities, no sect)\n"
    "  --format FORMAT        text (default): one \"key: value\" line each; json: one object\n"
    "  --help                 this text\n"
    "\n"
    "Errors are written to standard error; the exit code is then 1 (bad input) or 2 (bad\n"
    "call).\n";

// The command's own options come first, then the shared place options are added to the same table;
// an option missing from both is unknown to the parser.
OptionTable ChartOptions() {
    OptionTable table = {{"--date", 1}, {"--time", 1},  {"--format", 1},
                         {"--help", 0}, {"--nodes", 1}, {"--outer-planets", 0}};
    AddChartPlaceOptions(table);
    return table;
}

std::string Fixed(double value) {
    return FixedText(value);
}

// A missing --nodes reads as "mean". Since other words have thrown by the return, everything but
// "true" there is "mean".
chart::NodeKind ReadNodeKind(const ParsedOptions& options) {
    const std::string nodes = options.Value("--nodes", "mean");
    if (nodes != "mean" && nodes != "true") {
        throw UsageError("--nodes must be mean or true, not '" + nodes + "'");
    }
    return nodes == "true" ? chart::NodeKind::True : chart::NodeKind::Mean;
}

// Lists the results in the order they are to appear: the chart's basic values first, then the
// traditional reading. Values are already text at this point, and Kind tells the printer how to
// treat them, so a numeric value must be marked Number to stay a number in JSON. The place is
// TextOrNull because ReadChartInput sets a place name only for --place.
std::vector<KeyValue> Results(const chart::Chart& c, const chart::ChartBodies& bodies) {
    std::vector<KeyValue> results = {
        {"place", c.place, KeyValue::Kind::TextOrNull},
        {"latitude", rtl::ShortestNumberText(c.latitude), KeyValue::Kind::Number},
        {"longitude", rtl::ShortestNumberText(c.longitude), KeyValue::Kind::Number},
        {"zone", c.zone, KeyValue::Kind::TextOrNull},
        {"zone_abbreviation", c.time.zoneAbbreviation, KeyValue::Kind::TextOrNull},
        {"zone_offset", chart::OffsetText(c.time.zoneOffsetSeconds), KeyValue::Kind::TextOrNull},
        {"universal_time", chart::UniversalTimeText(c.time.universal), KeyValue::Kind::TextOrNull},
        {"julian_day_ut", Fixed(c.time.julianDay), KeyValue::Kind::Number},
        {"ephemeris", chart::EphemerisName(c.ephemeris), KeyValue::Kind::TextOrNull},
        {"sun", LongitudeText(c.sun), KeyValue::Kind::Number},
        {"moon", LongitudeText(c.moon), KeyValue::Kind::Number},
        {"ascendant", LongitudeText(c.ascendant), KeyValue::Kind::Number},
        {"midheaven", LongitudeText(c.midheaven), KeyValue::Kind::Number},
        {"sect", chart::SectName(c.sect), KeyValue::Kind::TextOrNull},
        {"fortune", LongitudeText(c.lots.fortune), KeyValue::Kind::Number},
        {"spirit", LongitudeText(c.lots.spirit), KeyValue::Kind::Number},
        {"fortune_sign", chart::SignNameOfLongitude(c.lots.fortune), KeyValue::Kind::TextOrNull},
        {"spirit_sign", chart::SignNameOfLongitude(c.lots.spirit), KeyValue::Kind::TextOrNull},
    };
    // The reading is derived from the same chart and bodies that are printed, so houses and sect
    // agree with the Ascendant and planets beside them.
    const std::vector<KeyValue> reading = ChartReadingResults(bodies, chart::ReadChart(c, bodies));
    results.insert(results.end(), reading.begin(), reading.end());
    return results;
}

// Checks the options, casts the chart and prints it. Standard output is written only by the last
// step, so an exception on the way leaves it empty rather than holding half a JSON object. A note
// about the place chosen can already be on the error stream by then, for instance when --nodes is
// refused after the place was found.
int Chart(const ParsedOptions& options, CommandStreams streams) {
    const std::string format = options.Value("--format", "text");
    if (format != "text" && format != "json") {
        throw UsageError("--format must be text or json, not '" + format + "'");
    }
    const periods::BirthDate date = ParseDateOption(RequiredValue(options, "--date"));
    // The time is parsed with the date because the two are checked together as one civil date and
    // time.
    const chart::CivilDateTime local = ParseChartTime(RequiredValue(options, "--time"), date);
    const chart::ChartInput input = ReadChartInput(options, local, streams.err);
    const chart::NodeKind nodes = ReadNodeKind(options);
    const chart::Ephemeris ephemeris;
    const chart::Chart birthChart = chart::CastChart(input, ephemeris);
    // Needs the chart cast first, since the bodies are placed for the Julian day found there.
    // Sharing one ephemeris keeps the Sun and Moon of the chart and the planets on the same
    // source.
    const chart::ChartBodies bodies = chart::PlaceBodies(ephemeris, birthChart.time.julianDay,
                                                         nodes, options.Has("--outer-planets"));
    const std::vector<KeyValue> results = Results(birthChart, bodies);
    PrintKeyValues(results, format == "json", streams.out);
    return kExitOk;
}

}  // namespace

// The lambda lends Chart the streams by reference, so RunSubcommand has to call it before
// returning and must not keep it.
int RunChartCommand(const std::vector<std::string>& args, CommandStreams streams) {
    return RunSubcommand("chart", args, ChartOptions(), kChartUsage.c_str(), streams,
                         [&](const ParsedOptions& options) { return Chart(options, streams); });
}

}  // namespace kalvero::cli
