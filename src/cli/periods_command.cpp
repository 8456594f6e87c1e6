// kalvero-cli periods: the general periods and sub-periods from a birth moment, or the level-3
// and level-4 periods of one of its rows, as the window's lists show them or as data.

#include <chrono>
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
#include "cli/lot_list_option.h"
#include "cli/options.h"
#include "cli/periods_lot_option.h"
#include "cli/periods_moment_output.h"
#include "cli/periods_report_options.h"
#include "cli/subcommand.h"
#include "periods/fortune_angle.h"
#include "periods/period_listing.h"
#include "periods/rules_in_force.h"
#include "reports/atomic_file.h"
#include "reports/listing_report.h"
#include "reports/period_report.h"
#include "reports/table_reports.h"
#include "rtl/text_conversion.h"

namespace kalvero::cli {

namespace {

constexpr const char* kPeriodsUsage =
    "usage: kalvero-cli periods --date Y-M-D --time TEXT [--sign NAME] [--count TEXT]\n"
    "                           [--long-names] [--loose-bond-major]\n"
    "                           [--style american|european|scientific] [--name TEXT]\n"
    "                           [--open POSITION] [--format text|csv|json|ics]\n"
    "                           [--at Y-M-D[THH:MM]] [--fortune-sign NAME]\n"
    "                           [--levels 1-2|1-4] [--output FILE]\n"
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
    "  --lot LOT           start from the sign of a lot in the birth chart, cast for the\n"
    "                      date and time at the place below: fortune, spirit, eros,\n"
    "                      necessity, courage, victory, nemesis, basis, exaltation (the\n"
    "                      listing's dates and times stay in the birth's local time)\n"
    "  --lots LIST         with --at: the periods in force from each of these lots, joined\n"
    "                      by commas (fortune,spirit,eros), one block per lot\n"
    "  --eros-necessity paulus|valens\n"
    "                      the Lots of Eros and Necessity after Paulus (default: Eros from\n"
    "                      Spirit to Venus, Necessity from Mercury to Fortune) or after\n"
    "                      Valens (Eros from Fortune to Spirit, Necessity the reverse)\n"
    "  --place QUERY, --latitude DEG --longitude DEG --zone ZONE, --fold earlier|later,\n"
    "  --no-reverse-at-night\n"
    "                      the birth place and its clock, as for kalvero-cli chart\n"
    "  --format FORMAT     text (default): the list's rows, header rows included;\n"
    "                      csv or json: the periods as data (level, sign, date, time,\n"
    "                      Julian day, angle from Fortune, peak, loosing);\n"
    "                      ics: a calendar file, one all-day event per period start\n"
    "%REPORT_OPTIONS%"
    "  --birth ID          the saved birth with this id (see 'kalvero-cli births'); the\n"
    "                      other options override its values\n"
    "  --db PATH           the births file (default: KALVERO_DB, else the usual file)\n"
    "  --help              this text\n"
    "\n"
    "%RULES%\n"
    "\n"
    "Errors are written to standard error; the exit code is then 1 (bad input) or 2 (bad\n"
    "call).\n";

OptionTable PeriodsOptions() {
    OptionTable table = {{"--date", 1},   {"--time", 1},       {"--sign", 1},
                         {"--count", 1},  {"--long-names", 0}, {"--loose-bond-major", 0},
                         {"--style", 1},  {"--name", 1},       {"--open", 1},
                         {"--format", 1}, {"--help", 0},       {"--birth", 1},
                         {"--db", 1},     {"--lot", 1},        {"--eros-necessity", 1},
                         {"--lots", 1}};
    AddChartPlaceOptions(table);
    AddReportOptions(table);
    return table;
}

std::string PeriodsUsage() {
    std::string usage = kPeriodsUsage;
    const auto replace = [&](const std::string& mark, const std::string& text) {
        usage.replace(usage.find(mark), mark.size(), text);
    };
    replace("%REPORT_OPTIONS%", kReportOptionsUsage);
    replace("%RULES%", periods::RulesInForce());
    return usage;
}

enum class OutputFormat { Text, Csv, Json, Ics };

struct PeriodsRequest {
    periods::GeneralListingInput listing;
    std::optional<int> openPosition;
    OutputFormat format = OutputFormat::Text;
    PeriodsReportOptions report;
    std::optional<int> chartFortuneSign;  // from the birth chart, with --lot and a place
    std::vector<LotFrame> lots;           // --lots: each lot's listing, for --at
};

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
    if (text == "ics") {
        return OutputFormat::Ics;
    }
    throw UsageError("--format must be text, csv, json or ics, not '" + text + "'");
}

// Options that do not go together, and options only some formats take.
void CheckCombination(const PeriodsRequest& request) {
    const PeriodsReportOptions& report = request.report;
    const bool table = request.format == OutputFormat::Csv || request.format == OutputFormat::Json;
    if (report.at && request.openPosition) {
        throw UsageError("--at and --open cannot be given together");
    }
    if (report.at && request.format != OutputFormat::Text && request.format != OutputFormat::Json) {
        throw UsageError("--at writes text or json");
    }
    if (report.levels &&
        (report.at || request.openPosition || !(table || request.format == OutputFormat::Ics))) {
        throw UsageError("--levels applies to the whole listing as csv, json or ics");
    }
    if (request.openPosition && request.format == OutputFormat::Ics) {
        throw UsageError("--format ics writes the whole listing; leave out --open");
    }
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
    std::optional<LotSigns> lotSigns =
        ChartLotSigns(options, listing.birth, listing.timeText, notes);
    if (lotSigns) {
        if (!lotSigns->start.empty()) {
            listing.startSignName = lotSigns->start;
        }
        request.chartFortuneSign = periods::SignIndexOfName(lotSigns->fortune);
    }
    listing.numberText = options.Value("--count", listing.numberText);
    listing.name = options.Value("--name", listing.name);
    listing.looseBondMajor = listing.looseBondMajor || options.Has("--loose-bond-major");
    listing.style.longSignNames = listing.style.longSignNames || options.Has("--long-names");
    if (!saved || options.Has("--style")) {
        listing.style.dateStyle = ParseStyleOption(options.Value("--style", "american"));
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
    request.report = ReadReportOptions(options);
    if (options.Has("--lots")) {
        if (!request.report.at) {
            throw UsageError("--lots goes with --at");
        }
        const periods::ListingFrame frame = periods::ReadListingFrame(listing);
        for (const chart::Lot lot : ParseLotList(options.Value("--lots"))) {
            LotFrame lotFrame{lot, frame};
            lotFrame.frame.startSign = lotSigns->lots[static_cast<std::size_t>(lot)];
            request.lots.push_back(lotFrame);
        }
    }
    CheckCombination(request);
    return request;
}

std::string RowLines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + '\n';
    }
    return text;
}

std::string TableText(OutputFormat format, const reports::PeriodReport& report) {
    return format == OutputFormat::Csv ? reports::PeriodCsv(report) : reports::PeriodJson(report);
}

std::string OpenedOutput(const PeriodsRequest& request, const periods::GeneralList& general,
                         int fortuneSign) {
    const periods::Level34List opened = periods::OpenPeriodRow(
        *request.openPosition, general.rowTable, request.listing.name, request.listing.style);
    if (request.format == OutputFormat::Text) {
        return RowLines(opened.rows);
    }
    const auto index = static_cast<std::size_t>(
        opened.periods.empty() ? 0 : *request.openPosition - periods::kFirstPeriodPosition);
    return TableText(request.format, reports::BuildOpenedReport(general, index, opened,
                                                                request.listing.name, fortuneSign));
}

std::string ListingOutput(const PeriodsRequest& request, const periods::GeneralList& general,
                          std::chrono::sys_seconds stamp) {
    // Fortune's sign as given, else from the birth chart, else the starting sign.
    const int fortuneSign = request.report.fortuneSign.value_or(
        request.chartFortuneSign.value_or(general.frame.startSign));
    if (request.report.at && !request.lots.empty()) {
        return LotsActivePeriodsOutput(request.lots, *request.report.at,
                                       request.listing.style.longSignNames,
                                       request.format == OutputFormat::Json);
    }
    if (request.report.at) {
        return ActivePeriodsOutput(general.frame, *request.report.at,
                                   request.listing.style.longSignNames,
                                   request.format == OutputFormat::Json);
    }
    if (request.openPosition) {
        return OpenedOutput(request, general, fortuneSign);
    }
    if (request.format == OutputFormat::Text) {
        return RowLines(general.rows);
    }
    const reports::ReportFile file = request.format == OutputFormat::Csv ? reports::ReportFile::Csv
                                     : request.format == OutputFormat::Json
                                         ? reports::ReportFile::Json
                                         : reports::ReportFile::Calendar;
    return reports::ListingReportText(
        general, request.listing.name, request.listing.style,
        {file, request.report.levels.value_or(reports::ReportLevels::UpToSub), fortuneSign, stamp});
}

void RunListing(const PeriodsRequest& request, std::chrono::sys_seconds stamp, std::ostream& out) {
    periods::GeneralList general;
    periods::ListGeneralPeriods(request.listing, general);
    const bool toFile = request.report.output.has_value();
    if ((toFile || request.format == OutputFormat::Ics) && general.periods.empty()) {
        reports::CheckReportHasPeriods({});
    }
    const std::string text = ListingOutput(request, general, stamp);
    if (toFile) {
        reports::WriteFileAtomically(*request.report.output, text);
    } else {
        out << text;
    }
}

}  // namespace

int RunPeriodsCommand(const std::vector<std::string>& args, CommandStreams streams) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return RunPeriodsCommand(args, streams, now);
}

int RunPeriodsCommand(const std::vector<std::string>& args, CommandStreams streams,
                      std::chrono::sys_seconds stamp) {
    const std::string usage = PeriodsUsage();
    return RunSubcommand("periods", args, PeriodsOptions(), usage.c_str(), streams,
                         [&](const ParsedOptions& options) {
                             RunListing(ReadRequest(options, streams.err), stamp, streams.out);
                             return kExitOk;
                         });
}

}  // namespace kalvero::cli
