// kalvero-cli periods: the general periods and sub-periods from a birth moment, or the level-3
// and level-4 periods of one of its rows, as the window's lists show them or as data.

#include <chrono>
#include <cstdint>
#include <memory>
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
#include "cli/periods_birth_clock.h"
#include "cli/periods_compare.h"
#include "cli/periods_lot_option.h"
#include "cli/periods_moment_output.h"
#include "cli/periods_reckoning.h"
#include "cli/periods_report_options.h"
#include "cli/rule_options.h"
#include "cli/sign_option.h"
#include "cli/subcommand.h"
#include "cli/terminal_text.h"
#include "periods/fortune_angle.h"
#include "periods/period_listing.h"
#include "periods/rules_in_force.h"
#include "reports/atomic_file.h"
#include "reports/ical_report.h"
#include "reports/listing_report.h"
#include "reports/period_notes_columns.h"
#include "reports/period_report.h"
#include "reports/table_reports.h"
#include "rtl/text_conversion.h"
#include "store/birth_fold.h"
#include "store/birth_store.h"
#include "store/store_location.h"
#include "store/utc_clock.h"
#include "zodiac/sign_names.h"

namespace kalvero::cli {

namespace {

// The three marks between percent signs are filled in by PeriodsUsage. The text must contain each
// of them, or the replacement there throws.
constexpr const char* kPeriodsUsage =
    "usage: kalvero-cli periods --date Y-M-D --time TEXT [--sign NAME] [--count TEXT]\n"
    "                           [--long-names] [--loose-bond-major]\n"
    "                           [--style american|european|scientific] [--name TEXT]\n"
    "                           [--open POSITION] [--format text|csv|json|ics]\n"
    "                           [--at Y-M-D[THH:MM]] [--fortune-sign NAME]\n"
    "                           [--levels 1-2|1-4]\n"
    "                           [--from Y-M-D[THH:MM] --to Y-M-D[THH:MM]] [--output FILE]\n"
    "                           [(--lot LOT | --lots LIST) (--place QUERY |\n"
    "                            --latitude DEG --longitude DEG --zone ZONE)\n"
    "                            [--fold earlier|later] [--no-reverse-at-night]]\n"
    "                           [--rules NAME] [--year 360|365.25] [--capricorn 27|30]\n"
    "                           [--loosing 2-4|2|never] [--past-parent grey|omit]\n"
    "                           [--peaks-from fortune|lot] [--peak-grades GRADES]\n"
    "                           [--night-lots reversed|day] [--reckon local|ut]\n"
    "                           [--spirit-shift off|on] [--eros-necessity paulus|valens]\n"
    "                           [--life-years birthday|solar-return]\n"
    "                           [--firdaria nodes-last|nodes-after-mars] [--compare NAME]\n"
    "       kalvero-cli periods --birth ID [--db PATH] [any option above]\n"
    "\n"
    "Lists the general periods from a birth moment, each followed by the sub-periods that\n"
    "begin within it, with the rows the window's general list shows.\n"
    "\n"
    "  --date Y-M-D        birth date: astronomical year (0 is 1 BC, -99 is 100 BC), month,\n"
    "                      day, e.g. 2016-2-24 or -99-2-24; years -4712 to 9999 (required)\n"
    "  --time TEXT         birth time of day, read like the window's time field:\n"
    "                      \"7:33:46 AM\", \"19:33\", \"7 pm\" (required)\n"
    "  --sign NAME         starting sign, a long or short name in any case, such as Leo,\n"
    "                      leo or Le (default Aries); any other text is refused\n"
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
    "  --place QUERY, --latitude DEG --longitude DEG --zone ZONE, --fold earlier|later,\n"
    "  --no-reverse-at-night\n"
    "                      the birth place and its clock, as for kalvero-cli chart\n"
    "  --format FORMAT     text (default): the list's rows, header rows included;\n"
    "                      csv or json: the periods as data (level, sign, start and end\n"
    "                      as ISO dates and 24-hour times, local and universal Julian\n"
    "                      day, angle from Fortune, peak, loosing, the birth's data; with\n"
    "                      --lot and a place also each period's notes from the birth\n"
    "                      chart: the planets in, square to and opposite its sign, the\n"
    "                      other aspects, the sign's ruler and where it stands, and how\n"
    "                      the benefic and the malefic of the sect look at the sign);\n"
    "                      ics: a calendar file, one all-day event per period start;\n"
    "                      with --open, for the level-3 and level-4 periods of that row\n"
    "%REPORT_OPTIONS%"
    "%RULE_OPTIONS%"
    "  --compare NAME      list, side by side, the general periods and sub-periods whose\n"
    "                      sign or start date differs under the rules of the set NAME\n"
    "  --birth ID          the saved birth with this id (see 'kalvero-cli births'); the\n"
    "                      other options override its values\n"
    "  --db PATH           the births file (default: KALVERO_DB, else the usual file)\n"
    "  --help              this text\n"
    "\n"
    "%RULES%\n"
    "\n"
    "Errors are written to standard error; the exit code is then 1 (bad input) or 2 (bad\n"
    "call).\n";

// Joins this command's own options with the groups that helpers add for the birth place, the rules
// and the reports. The number is how many values follow the option, so a wrong one would make
// ParseOptions swallow or leave behind an argument.
OptionTable PeriodsOptions() {
    OptionTable table = {{"--date", 1},   {"--time", 1},       {"--sign", 1},
                         {"--count", 1},  {"--long-names", 0}, {"--loose-bond-major", 0},
                         {"--style", 1},  {"--name", 1},       {"--open", 1},
                         {"--format", 1}, {"--help", 0},       {"--birth", 1},
                         {"--db", 1},     {"--lot", 1},        {"--compare", 1},
                         {"--lots", 1}};
    AddChartPlaceOptions(table);
    AddRuleOptions(table);
    AddReportOptions(table);
    return table;
}

// The text broken at spaces into lines of at most `width` characters (a longer word keeps its
// own line).
std::string WrappedText(const std::string& text, std::size_t width) {
    std::string wrapped;
    std::size_t lineStart = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t space = text.find(' ', from);
        const std::size_t end = space == std::string::npos ? text.size() : space;
        const std::string word = text.substr(from, end - from);
        // Length of the line being built, without the break before it, as lineStart is moved past
        // each break.
        const std::size_t lineLength = wrapped.size() - lineStart;
        // The extra one is the joining space. With width 10, "one two" is 7 long and "three" would
        // make 13, so it starts a new line; "four" then makes exactly 10 and stays. An empty line
        // takes a word of any length, so a long word cannot cause an endless run of breaks.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (lineLength > 0) {
            wrapped += ' ';
        }
        wrapped += word;
        // Skips the space itself. After the last word this passes the end of the text, which ends
        // the loop.
        from = end + 1;
    }
    return wrapped;
}

// Builds the help text at each call, so the options and rules it describes come from the same
// modules that read them.
std::string PeriodsUsage() {
    std::string usage = kPeriodsUsage;
    const auto replace = [&](const std::string& mark, const std::string& text) {
        // Replaces the first occurrence only. A mark that is not found gives npos, for which
        // std::string::replace throws std::out_of_range.
        usage.replace(usage.find(mark), mark.size(), text);
    };
    replace("%REPORT_OPTIONS%", kReportOptionsUsage);
    replace("%RULE_OPTIONS%", RuleOptionsUsage());
    replace("%RULES%", WrappedText(periods::RulesInForce(), 100));
    return usage;
}

enum class OutputFormat { Text, Csv, Json, Ics };

// Everything one run needs, gathered by ReadRequest from the options, the saved birth and the
// birth chart. The output functions below take it as const, so what they see has already passed
// CheckCombination. An empty optional means that the option was not given or that the value is not
// known.
struct PeriodsRequest {
    periods::GeneralListingInput listing;
    std::optional<int> openPosition;
    OutputFormat format = OutputFormat::Text;
    PeriodsReportOptions report;
    std::optional<int> chartFortuneSign;    // from the birth chart, with --lot and a place
    std::vector<LotFrame> lots;             // --lots: each lot's listing, for --at
    std::string ruleSet;                    // the name of the rules' set
    std::optional<std::string> compareSet;  // --compare NAME
    // Filled only together with compareSet.
    periods::PeriodRules compareRules;
    std::optional<chart::ChartReading> chart;  // likewise; csv and json then add the notes
    reports::ReportBirth birth;                // the birth's place and clock, as far as known
    std::optional<reports::ReportSpan> span;
};

// Matches the lower-case names exactly; CSV in capitals is a wrong call.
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
    // Csv and json are the two formats that hold the periods as rows of data; a calendar has its
    // own conditions below.
    const bool table = request.format == OutputFormat::Csv || request.format == OutputFormat::Json;
    if (report.at && request.openPosition) {
        throw UsageError("--at and --open cannot be given together");
    }
    // The periods in force at one moment have no csv or calendar form.
    if (report.at && request.format != OutputFormat::Text && request.format != OutputFormat::Json) {
        throw UsageError("--at writes text or json");
    }
    if (report.levels &&
        (report.at || request.openPosition || !(table || request.format == OutputFormat::Ics))) {
        throw UsageError("--levels applies to the whole listing as csv, json or ics");
    }
    // Looks at the start only, so it relies on the report options giving both ends of the span or
    // neither.
    if (report.from &&
        (report.at || request.openPosition || request.format == OutputFormat::Text)) {
        throw UsageError("--from and --to apply to the whole listing as csv, json or ics");
    }
    // The comparison has its own text layout, so everything that would choose another part, form
    // or destination of the listing is refused. Because of this, ListingOutput need not combine it
    // with anything.
    if (request.compareSet && (report.at || request.openPosition || report.levels || report.from ||
                               report.output || request.format != OutputFormat::Text)) {
        throw UsageError("--compare writes text of the whole listing on its own");
    }
    // Only the calendar needs a span for all four levels; csv and json may list them without one.
    // An --open request with --levels was refused above, so the message offers it as a replacement
    // for --levels and not as an addition.
    if (request.format == OutputFormat::Ics && report.levels == reports::ReportLevels::All &&
        !report.from) {
        throw UsageError(
            "--format ics --levels 1-4 covers a span: give --from and --to, or --open POSITION "
            "for the level-3 and level-4 periods of one row");
    }
}

// The births file, when the request reads a saved birth or a saved rule set.
std::unique_ptr<store::BirthStore> BirthsFileFor(const ParsedOptions& options,
                                                 const store::UtcClock& clock,
                                                 std::ostream& notes) {
    // The file is opened only when something in it is asked for, so a plain listing from --date
    // and --time works without one. The result is null otherwise, and a caller may use it only
    // under one of these conditions.
    const bool needed = options.Has("--birth") || options.Has("--compare") ||
                        NamesSavedRuleSet(options, std::string(periods::kDefaultRuleSetName));
    return needed ? OpenBirthsFile(options, store::StorePathFromEnvironment(), clock, notes)
                  : nullptr;
}

std::optional<reports::ReportSpan> ReadSpan(const PeriodsReportOptions& report) {
    if (!report.from) {
        return std::nullopt;
    }
    const reports::ReportSpan span{ReadMomentOption("--from", *report.from),
                                   ReadMomentOption("--to", *report.to)};
    // Both ends must differ: a span from a moment to that same moment is refused as well.
    if (!(span.from < span.to)) {
        throw UsageError("--to must be later than --from");
    }
    return span;
}

// Builds the request in layers: the saved birth gives the starting values, the options override
// them, and a lot from the birth chart then replaces the starting sign. The order matters, because
// the chart, the clock offset and the lots' frames are worked out from values set by the steps
// before them. Throws on the first bad value, before anything is listed.
PeriodsRequest ReadRequest(const ParsedOptions& options, std::ostream& notes) {
    PeriodsRequest request;
    periods::GeneralListingInput& listing = request.listing;
    const store::SystemUtcClock clock;
    // Owns the open file until the request is complete; what is kept in the request afterwards
    // does not refer to it.
    const std::unique_ptr<store::BirthStore> births = BirthsFileFor(options, clock, notes);
    const bool saved = options.Has("--birth");
    std::optional<store::BirthRecord> savedBirth;
    std::string birthSet(periods::kDefaultRuleSetName);
    if (saved) {
        // The pointer is not null here, because --birth is one of the conditions under which
        // BirthsFileFor opens the file.
        savedBirth = births->Get(SavedBirthId(options));
        birthSet = births->BirthRuleSet(savedBirth->id);
    }
    // The saved birth's own set is handed over as the one to start from; without a saved birth
    // that is the default set. The pointer may be null here.
    ChosenRules chosen = ReadChosenRules(options, birthSet, births.get());
    // Applied after the rule set has been read, so it wins over the set's rule for night births,
    // and before the chart is cast, which depends on that rule.
    if (options.Has("--no-reverse-at-night")) {
        chosen.rules.nightLots = periods::NightLotsRule::DayFormula;
    }
    request.ruleSet = chosen.setName;
    // The set to compare with is taken as it is saved; rule options on the command line change
    // only the chosen rules.
    if (options.Has("--compare")) {
        request.compareSet = options.Value("--compare");
        request.compareRules = births->GetRuleSet(*request.compareSet);
    }
    if (saved) {
        listing = SavedBirthListing(*savedBirth, options, chosen.rules);
        request.birth = SavedBirthReport(*savedBirth, options);
    }
    // With a saved birth the date is optional and overrides the saved one; without it a missing
    // date is an error.
    if (!saved || options.Has("--date")) {
        listing.birth = ParseDateOption(RequiredValue(options, "--date"));
    }
    listing.timeText =
        saved ? options.Value("--time", listing.timeText) : RequiredValue(options, "--time");
    if (options.Has("--sign")) {
        listing.startSignName = SignOption(options, "--sign");
    }
    // Cast from the date and time as they stand after the overrides, so --birth with a new --time
    // gives the lots of the new time. Empty when there is no chart to take signs from.
    const std::optional<LotSigns> lotSigns =
        ChartLotSigns(options, listing.birth, listing.timeText, chosen.rules, notes);
    if (lotSigns) {
        // A lot's sign replaces the one from --sign or the saved birth. An empty name leaves the
        // starting sign as it is.
        if (!lotSigns->start.empty()) {
            listing.startSignName = lotSigns->start;
        }
        request.chartFortuneSign = zodiac::SignIndexOfName(lotSigns->fortune);
        request.chart = lotSigns->reading;
        request.birth = lotSigns->birth;
    } else if (saved) {
        // Without a chart the offset has to be worked out here, again from the overridden date and
        // time. The saved birth says which side of a doubled hour is meant.
        SetBirthClock(request.birth, listing.birth, listing.timeText,
                      store::ChartFoldOf(savedBirth->fold));
    }
    // Comes after the chart and the clock offset, since both read the listing's date and time as
    // the local time of birth.
    if (chosen.rules.reckoning == periods::ReckoningRule::UniversalTime) {
        ReckonInUniversalTime(options, savedBirth ? &*savedBirth : nullptr, listing, notes);
    }
    // Set again here because the saved listing, which was given the rules earlier, is only one of
    // the two ways to get here.
    listing.rules = chosen.rules;
    listing.numberText = options.Value("--count", listing.numberText);
    listing.name = options.Value("--name", listing.name);
    // A switch can only turn these on: a saved birth that has one of them set keeps it, and no
    // option here turns it off.
    listing.looseBondMajor = listing.looseBondMajor || options.Has("--loose-bond-major");
    listing.style.longSignNames = listing.style.longSignNames || options.Has("--long-names");
    // A saved birth keeps its own date order unless --style is given. Without a saved birth the
    // order is american.
    if (!saved || options.Has("--style")) {
        listing.style.dateStyle = ParseStyleOption(options.Value("--style", "american"));
    }
    request.format = ParseFormat(options.Value("--format", "text"));
    if (options.Has("--open")) {
        const std::string position = options.Value("--open");
        // Only the text is checked here. Whether the position holds a period is known once the
        // general list has been made.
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
        // Read only now, when the birth, the starting sign and the rules in the listing are final,
        // because each lot gets a copy of this frame.
        const periods::ListingFrame frame = periods::ReadListingFrame(listing);
        for (const chart::Lot lot : ParseLotList(options.Value("--lots"))) {
            LotFrame lotFrame{lot, frame};
            // The copies differ in their starting sign alone. The lot's own value is the index
            // into the chart's signs, so that array must keep the order of the enumeration.
            lotFrame.frame.startSign = lotSigns->lots[static_cast<std::size_t>(lot)];
            request.lots.push_back(lotFrame);
        }
    }
    // Needs the format and the report options, so it can only run after both have been read.
    CheckCombination(request);
    request.span = ReadSpan(request.report);
    return request;
}

// The rows of the text form; a name's control characters are shown escaped.
std::string RowLines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        // Escaping is done row by row, so the line breaks added here stay real ones.
        text += TerminalText(row) + '\n';
    }
    return text;
}

// Writes a finished report as csv, json or a calendar. With a chart, the notes are worked out from
// the same report and added to the finished csv or json text. The stamp is used by the calendar
// alone.
std::string ReportText(OutputFormat format, const reports::PeriodReport& report,
                       const std::optional<chart::ChartReading>& chart,
                       std::chrono::sys_seconds stamp) {
    if (format == OutputFormat::Csv) {
        const std::string csv = reports::PeriodCsv(report);
        return chart ? reports::CsvWithNotes(csv, reports::NotesOfReport(report, *chart)) : csv;
    }
    if (format == OutputFormat::Json) {
        const std::string json = reports::PeriodJson(report);
        return chart ? reports::JsonWithNotes(json, reports::NotesOfReport(report, *chart)) : json;
    }
    // Of the two callers only OpenedOutput can get here, as ListingOutput keeps calendars out and
    // text is handled before. That is why the levels are fixed to 3 and 4.
    reports::CalendarRequest calendar;
    calendar.levels = {periods::PeriodLevel::Level3, periods::PeriodLevel::Level4};
    calendar.stamp = stamp;
    return reports::PeriodCalendar(report, calendar);
}

// The level-3 and level-4 periods of one row of the general list. The caller must have made sure
// that a position was given, as it is read without a check.
std::string OpenedOutput(const PeriodsRequest& request, const periods::GeneralList& general,
                         int fortuneSign, std::chrono::sys_seconds stamp) {
    const std::optional<std::size_t> period =
        periods::PeriodAtPosition(*request.openPosition, general.rowTable.size());
    // A position that holds no period gives an empty list and not an error, so the text form then
    // prints nothing.
    const periods::Level34List opened =
        period ? periods::OpenListedPeriod(*period, general, request.listing.name,
                                           request.listing.style)
               : periods::Level34List{};
    if (request.format == OutputFormat::Text) {
        return RowLines(opened.rows);
    }
    // The report needs some index even when no period was opened; 0 then goes along with the empty
    // list.
    const std::size_t index = period.value_or(0);
    return ReportText(request.format,
                      reports::BuildOpenedReport(general, index, opened, request.listing.name,
                                                 fortuneSign, request.ruleSet, request.birth),
                      request.chart, stamp);
}

// Chooses the one form of output the request asks for and returns it as text, without writing
// anything. The cases are tried from the most special to the plain listing, and each returns at
// once.
std::string ListingOutput(const PeriodsRequest& request, const periods::GeneralList& general,
                          std::chrono::sys_seconds stamp) {
    // Fortune's sign as given, else from the birth chart, else the starting sign; the rules
    // may count the peaks from the released lot's sign instead.
    const int fortuneSign =
        periods::PeakCountingSign(general.frame.rules.peaksFrom,
                                  request.report.fortuneSign.value_or(
                                      request.chartFortuneSign.value_or(general.frame.startSign)),
                                  general.frame.startSign);
    // Must come before the single-frame case below, which would otherwise answer for --lots too,
    // since --lots is accepted only with --at.
    if (request.report.at && !request.lots.empty()) {
        return LotsActivePeriodsOutput(request.lots, *request.report.at,
                                       request.listing.style.longSignNames,
                                       request.format == OutputFormat::Json);
    }
    if (request.report.at) {
        // Works from the frame and not from the listed rows, so the general list's periods are not
        // passed on.
        return ActivePeriodsOutput(general.frame, *request.report.at,
                                   request.listing.style.longSignNames,
                                   request.format == OutputFormat::Json);
    }
    if (request.openPosition) {
        return OpenedOutput(request, general, fortuneSign, stamp);
    }
    if (request.compareSet) {
        // A copy in which only the rules are changed, so both lists are made from the same date,
        // time, starting sign and count.
        periods::GeneralListingInput compared = request.listing;
        compared.rules = request.compareRules;
        periods::GeneralList other;
        periods::ListGeneralPeriods(compared, other);
        return CompareListings(general, request.ruleSet, other, *request.compareSet);
    }
    if (request.format == OutputFormat::Text) {
        return RowLines(general.rows);
    }
    // Without --levels the listing stops at the sub-periods.
    const reports::ReportLevels levels =
        request.report.levels.value_or(reports::ReportLevels::UpToSub);
    // With a birth chart the report is built here, because the notes have to be added to it. A
    // calendar takes no notes and goes the common way below even when there is a chart.
    if (request.chart && request.format != OutputFormat::Ics) {
        return ReportText(
            request.format,
            reports::BuildPeriodReport(
                general, request.listing.name, request.listing.style,
                {levels, fortuneSign, false, request.ruleSet, request.birth, request.span}),
            request.chart, stamp);
    }
    // Text has returned above, so whatever is neither csv nor json is a calendar.
    const reports::ReportFile file = request.format == OutputFormat::Csv ? reports::ReportFile::Csv
                                     : request.format == OutputFormat::Json
                                         ? reports::ReportFile::Json
                                         : reports::ReportFile::Calendar;
    return reports::ListingReportText(
        general, request.listing.name, request.listing.style,
        {file, levels, fortuneSign, stamp, request.ruleSet, request.birth, request.span});
}

// Makes the general list once, turns it into text and writes that to the file or the stream.
// Exceptions pass through to the caller.
void RunListing(const PeriodsRequest& request, std::chrono::sys_seconds stamp, std::ostream& out) {
    periods::GeneralList general;
    periods::ListGeneralPeriods(request.listing, general);
    const bool toFile = request.report.output.has_value();
    // A count of 0 lists nothing. On the output stream that is an acceptable answer for text, csv
    // and json, but a file or a calendar goes through the reports' own check for an empty listing
    // first.
    if ((toFile || request.format == OutputFormat::Ics) && general.periods.empty()) {
        reports::CheckReportHasPeriods({});
    }
    // The whole text is ready before anything is written, so an error while making it leaves
    // neither a half-written output nor a changed file.
    const std::string text = ListingOutput(request, general, stamp);
    if (toFile) {
        reports::WriteFileAtomically(*request.report.output, text);
    } else {
        out << text;
    }
}

}  // namespace

int RunPeriodsCommand(const std::vector<std::string>& args, CommandStreams streams) {
    // Rounded down to whole seconds, the precision of the stamp's type.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return RunPeriodsCommand(args, streams, now);
}

int RunPeriodsCommand(const std::vector<std::string>& args, CommandStreams streams,
                      std::chrono::sys_seconds stamp) {
    // Kept in a local variable because RunSubcommand gets only a pointer into it, which must stay
    // valid until it returns.
    const std::string usage = PeriodsUsage();
    return RunSubcommand("periods", args, PeriodsOptions(), usage.c_str(), streams,
                         [&](const ParsedOptions& options) {
                             // The request is read in full before the listing starts. Notes from
                             // reading go to the error stream, so they never mix with csv, json or
                             // calendar data on standard output.
                             RunListing(ReadRequest(options, streams.err), stamp, streams.out);
                             return kExitOk;
                         });
}

}  // namespace kalvero::cli
