// kalvero-cli chart: the birth chart of a local date and time at a place, and the lots that
// may start a listing.
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_errors.h"
#include "chart/universal_time_text.h"
#include "chart/zodiac_position.h"
#include "chart/zone_offset_text.h"
#include "cli/chart_options.h"
#include "cli/chart_time_option.h"
#include "cli/commands.h"
#include "cli/date_option.h"
#include "cli/key_value_output.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "rtl/shortest_number_text.h"

namespace kalvero::cli {

namespace {

const std::string kChartUsage =
    std::string(
        "usage: kalvero-cli chart --date Y-M-D --time HH:MM[:SS]\n"
        "                         (--place QUERY | --latitude DEG --longitude DEG --zone ZONE)\n"
        "                         [--fold earlier|later] [--no-reverse-at-night]\n"
        "                         [--format text|json]\n"
        "\n"
        "The birth chart of a local date and time at a place: universal time, the Sun and the\n"
        "Moon, Ascendant and Midheaven, day or night, and the Lots of Fortune and Spirit.\n"
        "\n"
        "  --date Y-M-D           local date, astronomical year (Julian calendar up to\n"
        "                         1582-10-04) (required)\n"
        "  --time HH:MM[:SS]      local time on the zone's clock, 24-hour (required)\n") +
    kChartPlaceUsage +
    "  --format FORMAT        text (default): one \"key: value\" line each; json: one object\n"
    "  --help                 this text\n"
    "\n"
    "Errors are written to standard error; the exit code is then 1 (bad input) or 2 (bad\n"
    "call).\n";

OptionTable ChartOptions() {
    OptionTable table = {{"--date", 1}, {"--time", 1}, {"--format", 1}, {"--help", 0}};
    AddChartPlaceOptions(table);
    return table;
}

std::string Fixed(double value) {
    return FixedText(value);
}

std::vector<KeyValue> Results(const chart::Chart& c) {
    return {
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
}

int Chart(const ParsedOptions& options, CommandStreams streams) {
    const std::string format = options.Value("--format", "text");
    if (format != "text" && format != "json") {
        throw UsageError("--format must be text or json, not '" + format + "'");
    }
    const periods::BirthDate date = ParseDateOption(RequiredValue(options, "--date"));
    const chart::CivilDateTime local = ParseChartTime(RequiredValue(options, "--time"), date);
    const chart::ChartInput input = ReadChartInput(options, local, streams.err);
    const chart::Ephemeris ephemeris;
    const std::vector<KeyValue> results = Results(chart::CastChart(input, ephemeris));
    PrintKeyValues(results, format == "json", streams.out);
    return kExitOk;
}

}  // namespace

int RunChartCommand(const std::vector<std::string>& args, CommandStreams streams) {
    return RunSubcommand("chart", args, ChartOptions(), kChartUsage.c_str(), streams,
                         [&](const ParsedOptions& options) { return Chart(options, streams); });
}

}  // namespace kalvero::cli
