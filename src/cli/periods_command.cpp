// kalvero-cli periods: the general periods and sub-periods from a birth moment, or the level-3
// and level-4 periods of one of its rows, as the window's lists show them or as data.

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/births_periods.h"
#include "cli/chart_options.h"
#include "cli/commands.h"
#include "cli/date_option.h"
#include "cli/options.h"
#include "cli/periods_lot_option.h"
#include "cli/subcommand.h"
#include "periods/period_listing.h"
#include "rtl/text_conversion.h"

namespace kalvero::cli {

namespace {

constexpr const char* kPeriodsUsage =
    "usage: kalvero-cli periods --date Y-M-D --time TEXT [--sign NAME] [--count TEXT]\n"
    "                           [--long-names] [--loose-bond-major]\n"
    "                           [--style american|european|scientific] [--name TEXT]\n"
    "                           [--open POSITION] [--format text|csv|json]\n"
    "       kalvero-cli periods --birth ID [--db PATH] [any option above]\n"
    "\n"
    "Lists the general periods from a birth moment, each followed by the sub-periods that\n"
    "begin within it, with the rows the window's general list shows.\n"
    "\n"
    "  --date Y-M-D        birth date: astronomical year (0 is 1 BC, -99 is 100 BC), month,\n"
    "                      day, e.g. 2016-2-24 or -99-2-24; years -4712 to 9999 (required)\n"
    "  --time TEXT         birth time of day, read like the window's time field:\n"
    "                      \"7:33:46 AM\", \"19:33\", \"7 pm\" (required)\n"
    "  --sign NAME         starting sign, a long name such as Leo (default Aries); any\n"
    "                      other text counts as Pisces, as on the window's dial label\n"
    "  --count TEXT        number of general periods, read like the window's field\n"
    "                      (default 12; 0 or less lists none; at most 500)\n"
    "  --long-names        long sign names (Aries) instead of short ones (Ar)\n"
    "  --loose-bond-major  after every twelve general periods jump to the opposite sign\n"
    "  --style STYLE       date order: american m/d/y (default), european d/m/y,\n"
    "                      scientific y/m/d\n"
    "  --name TEXT         the name in the second header row (default \"Your Name Here\")\n"
    "  --open POSITION     instead list the level-3 and level-4 periods that a double click\n"
    "                      on this position of the general list shows (positions count\n"
    "                      from 0; 0 to 2 are header rows and open nothing)\n"
    "  --lot fortune|spirit  start from the sign of the Lot of Fortune or of Spirit in the\n"
    "                      birth chart, cast for the date and time at the place below\n"
    "                      (the listing's dates and times stay in the birth's local time)\n"
    "  --place QUERY, --latitude DEG --longitude DEG --zone ZONE, --fold earlier|later,\n"
    "  --no-reverse-at-night\n"
    "                      the birth place and its clock, as for kalvero-cli chart\n"
    "  --format FORMAT     text (default): the list's rows, header rows included;\n"
    "                      csv or json: the periods as data (level, sign, date, time,\n"
    "                      Julian day)\n"
    "  --birth ID          the saved birth with this id (see 'kalvero-cli births'); the\n"
    "                      other options override its values\n"
    "  --db PATH           the births file (default: KALVERO_DB, else the usual file)\n"
    "  --help              this text\n"
    "\n"
    "Errors are written to standard error; the exit code is then 1 (bad input) or 2 (bad\n"
    "call).\n";

OptionTable PeriodsOptions() {
    OptionTable table = {{"--date", 1},   {"--time", 1},       {"--sign", 1},
                         {"--count", 1},  {"--long-names", 0}, {"--loose-bond-major", 0},
                         {"--style", 1},  {"--name", 1},       {"--open", 1},
                         {"--format", 1}, {"--help", 0},       {"--birth", 1},
                         {"--db", 1},     {"--lot", 1}};
    AddChartPlaceOptions(table);
    return table;
}

enum class OutputFormat { Text, Csv, Json };

struct PeriodsRequest {
    periods::GeneralListingInput listing;
    std::optional<int> openPosition;
    OutputFormat format = OutputFormat::Text;
};

periods::DateStyle ListDateStyle(StyleOption style) {
    switch (style) {
        case StyleOption::European:
            return periods::DateStyle::European;
        case StyleOption::Scientific:
            return periods::DateStyle::Scientific;
        case StyleOption::American:
            break;
    }
    return periods::DateStyle::American;
}

OutputFormat ParseFormat(const std::string& text) {
    if (text == "text") {
        return OutputFormat::Text;
    }
    if (text == "csv") {
        return OutputFormat::Csv;
    }
    if (text == "json") {
        return OutputFormat::Json;
    }
    throw UsageError("--format must be text, csv or json, not '" + text + "'");
}

PeriodsRequest ReadRequest(const ParsedOptions& options, std::ostream& notes) {
    PeriodsRequest request;
    periods::GeneralListingInput& listing = request.listing;
    const bool saved = options.Has("--birth");
    if (saved) {
        listing = SavedBirthListing(options);
    }
    if (!saved || options.Has("--date")) {
        listing.birth = ParseDateOption(RequiredValue(options, "--date"));
    }
    listing.timeText =
        saved ? options.Value("--time", listing.timeText) : RequiredValue(options, "--time");
    listing.startSignName = options.Value("--sign", listing.startSignName);
    if (const auto lotSign = LotStartSign(options, listing.birth, listing.timeText, notes)) {
        listing.startSignName = *lotSign;
    }
    listing.numberText = options.Value("--count", listing.numberText);
    listing.name = options.Value("--name", listing.name);
    listing.looseBondMajor = listing.looseBondMajor || options.Has("--loose-bond-major");
    listing.style.longSignNames = listing.style.longSignNames || options.Has("--long-names");
    if (!saved || options.Has("--style")) {
        listing.style.dateStyle =
            ListDateStyle(ParseStyleOption(options.Value("--style", "american")));
    }
    request.format = ParseFormat(options.Value("--format", "text"));
    if (options.Has("--open")) {
        const std::string position = options.Value("--open");
        const std::optional<std::int32_t> parsed = rtl::TryStrToInt(position);
        if (!parsed) {
            throw UsageError("--open '" + position + "' is not a list position");
        }
        request.openPosition = *parsed;
    }
    return request;
}

std::string JulianDayText(double julianDay) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, julianDay);
    return std::string(buffer, result.ptr);
}

void WriteCsv(const std::vector<periods::PeriodRow>& rows, std::ostream& out) {
    out << "level,sign,date,time,julian_day\n";
    for (const periods::PeriodRow& row : rows) {
        out << static_cast<int>(row.level) << ',' << row.signName << ',' << row.date << ','
            << row.time << ',' << JulianDayText(row.julianDay) << '\n';
    }
}

void WriteJson(const std::string& name, const std::vector<periods::PeriodRow>& rows,
               std::ostream& out) {
    out << "{\n  \"name\": " << JsonString(name) << ",\n  \"periods\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const periods::PeriodRow& row = rows[i];
        out << (i == 0 ? "\n" : ",\n") << "    {\"level\": " << static_cast<int>(row.level)
            << ", \"sign\": " << JsonString(row.signName) << ", \"date\": " << JsonString(row.date)
            << ", \"time\": " << (row.time.empty() ? "null" : JsonString(row.time))
            << ", \"julianDay\": " << JulianDayText(row.julianDay) << "}";
    }
    out << (rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void WriteList(const PeriodsRequest& request, const std::vector<std::string>& rows,
               const std::vector<periods::PeriodRow>& periods, std::ostream& out) {
    switch (request.format) {
        case OutputFormat::Text:
            for (const std::string& row : rows) {
                out << row << '\n';
            }
            break;
        case OutputFormat::Csv:
            WriteCsv(periods, out);
            break;
        case OutputFormat::Json:
            WriteJson(request.listing.name, periods, out);
            break;
    }
}

void RunListing(const PeriodsRequest& request, std::ostream& out) {
    periods::GeneralList general;
    periods::ListGeneralPeriods(request.listing, general);
    if (!request.openPosition) {
        WriteList(request, general.rows, general.periods, out);
        return;
    }
    const periods::Level34List opened = periods::OpenPeriodRow(
        *request.openPosition, general.rowTable, request.listing.name, request.listing.style);
    WriteList(request, opened.rows, opened.periods, out);
}

}  // namespace

int RunPeriodsCommand(const std::vector<std::string>& args, CommandStreams streams) {
    return RunSubcommand("periods", args, PeriodsOptions(), kPeriodsUsage, streams,
                         [&](const ParsedOptions& options) {
                             RunListing(ReadRequest(options, streams.err), streams.out);
                             return kExitOk;
                         });
}

}  // namespace kalvero::cli
