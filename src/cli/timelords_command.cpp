// kalvero-cli timelords: every time lord in force at a moment (the releasing from each chosen
// lot, the profections and the firdaria) and the next changes, or the changes of a span as a
// calendar file.

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/lot_names.h"
#include "cli/chart_options.h"
#include "cli/commands.h"
#include "cli/lot_list_option.h"
#include "cli/options.h"
#include "cli/rule_options.h"
#include "cli/subcommand.h"
#include "cli/timelords_birth.h"
#include "cli/timelords_output.h"
#include "periods/moment_text.h"
#include "periods/row_format.h"
#include "reports/timelords_calendar.h"
#include "rtl/text_conversion.h"
#include "store/birth_store.h"
#include "store/utc_clock.h"
#include "timelords/cast_birth_stack.h"
#include "timelords/stack_birth.h"
#include "timelords/timelord_stack.h"

namespace kalvero::cli {

namespace {

// TimeLordsUsage fills in %PLACE%. The default and limit of --next are written out here, so they
// must change together with kDefaultNext and kMostNext.
constexpr const char* kTimeLordsUsage =
    "usage: kalvero-cli timelords (--birth ID [--db PATH] | --date Y-M-D --time HH:MM[:SS]\n"
    "                             (--place QUERY | --latitude DEG --longitude DEG --zone ZONE)\n"
    "                             [--fold earlier|later])\n"
    "                             --at Y-M-D[THH:MM] [--lots LIST] [--next N]\n"
    "                             [--profect-from asc|LOT] [--no-reverse-at-night]\n"
    "                             [--rules NAME] [any rule option of 'kalvero-cli periods']\n"
    "                             [--loose-bond-major] [--format text|json]\n"
    "       kalvero-cli timelords (the birth as above) --format ics --from Y-M-D[THH:MM]\n"
    "                             --to Y-M-D[THH:MM] [the choices above]\n"
    "\n"
    "Every time lord in force at a moment: the four releasing periods from each chosen lot,\n"
    "the profected year and month with their lords, the firdaria period and sub-period with\n"
    "their lords, and the next changes across all of them.\n"
    "\n"
    "  --birth ID            a saved birth (see 'kalvero-cli births'); it keeps its lot, its\n"
    "                        \"Loose Bond In Major\" switch and its rules\n"
    "  --db PATH             the births file (default: KALVERO_DB, else the usual file)\n"
    "  --date Y-M-D          instead of --birth: local birth date, astronomical year\n"
    "  --time HH:MM[:SS]     local birth time on the zone's clock, 24-hour\n"
    "%PLACE%"
    "  --at Y-M-D[THH:MM]    the moment, on the birth's local clock (required for text and\n"
    "                        json)\n"
    "  --lots LIST           lots to release, joined by commas (default fortune,spirit, and a\n"
    "                        saved birth's own lot): fortune, spirit, eros, necessity, courage,\n"
    "                        victory, nemesis, basis, exaltation\n"
    "  --next N              how many of the next changes to give (default 10, at most 10000)\n"
    "  --profect-from FROM   the profections' start: asc (default) or a lot\n"
    "  --rules NAME          the rules of a saved set (see 'kalvero-cli rules'); default: the\n"
    "                        birth's own set, else \"default\". Every rule option of\n"
    "                        'kalvero-cli periods' overrides it, among them:\n"
    "  --firdaria nodes-last|nodes-after-mars\n"
    "                        the nodes after the planets (default; al-Biruni) or by night\n"
    "                        right after Mars (Bonatti after Abu Ma'shar)\n"
    "  --eros-necessity paulus|valens\n"
    "                        the formulas of the Lots of Eros and Necessity (default paulus)\n"
    "  --life-years birthday|solar-return\n"
    "                        when a year of life begins, for the profections and the\n"
    "                        firdaria: birthday (default; the anniversary of the birth date)\n"
    "                        or solar-return (the Sun's return to its place); the months are\n"
    "                        twelfths of the year\n"
    "  --loose-bond-major    the releasing looses the bond among general periods too\n"
    "  --format FORMAT       text (default), json, or ics: a calendar file of the changes from\n"
    "                        --from up to --to, one all-day event each\n"
    "  --help                this text\n"
    "\n"
    "Errors are written to standard error; the exit code is then 1 (bad input) or 2 (bad\n"
    "call).\n";

constexpr std::int32_t kDefaultNext = 10;
constexpr std::int32_t kMostNext = 10000;
// The most changes one calendar may hold. Run repeats the figure in its error text, so the two
// must stay equal.
constexpr std::int32_t kMostCalendarChanges = 100000;

// The number beside each name is how many values the option takes: 0 marks a bare switch such as
// --help.
OptionTable TimeLordsOptions() {
    OptionTable table = {{"--at", 1},     {"--lots", 1}, {"--next", 1}, {"--profect-from", 1},
                         {"--format", 1}, {"--from", 1}, {"--to", 1},   {"--loose-bond-major", 0},
                         {"--help", 0}};
    AddTimeLordsBirthOptions(table);
    AddRuleOptions(table);
    return table;
}

// Puts the shared place options' help where the mark stands. Only the first mark is replaced, and
// a usage text without one would make replace throw std::out_of_range.
std::string TimeLordsUsage() {
    std::string usage = kTimeLordsUsage;
    const std::string mark = "%PLACE%";
    usage.replace(usage.find(mark), mark.size(), kChartPlaceUsage);
    return usage;
}

// Reads a moment option as a Julian day. A malformed moment is rethrown as a UsageError with the
// option's name in front, because --at, --from and --to all come through here and the parser's own
// message cannot tell them apart.
double ReadMoment(const ParsedOptions& options, const std::string& name) {
    const std::string text = RequiredValue(options, name);
    try {
        return periods::MomentJulianDay(periods::ParseMomentText(text));
    } catch (const periods::EMomentText& error) {
        throw UsageError(name + " " + error.what());
    }
}

// An explicit --lots replaces the whole default, including the saved birth's lot. Without it the
// saved lot joins the two defaults: a birth starting from Eros gives Fortune, Spirit, Eros.
std::vector<chart::Lot> ReadLots(const ParsedOptions& options, std::optional<chart::Lot> savedLot) {
    if (options.Has("--lots")) {
        return ParseLotList(options.Value("--lots"));
    }
    std::vector<chart::Lot> lots = {chart::Lot::Fortune, chart::Lot::Spirit};
    // Fortune and Spirit are already in the list, so adding either again would release from the
    // same lot twice.
    if (savedLot && *savedLot != chart::Lot::Fortune && *savedLot != chart::Lot::Spirit) {
        lots.push_back(*savedLot);
    }
    return lots;
}

// An empty result means the Ascendant, not a missing option. Run and the output functions depend
// on that meaning when they choose the starting sign and its name.
std::optional<chart::Lot> ReadProfectFrom(const ParsedOptions& options) {
    const std::string from = options.Value("--profect-from", "asc");
    if (from == "asc") {
        return std::nullopt;
    }
    if (const std::optional<chart::Lot> lot = chart::LotOfKey(from)) {
        return lot;
    }
    throw UsageError("--profect-from must be asc or one of " + chart::LotKeyList() + ", not '" +
                     from + "'");
}

// Zero is accepted and asks for no changes at all; -1, 10001 and text that TryStrToInt cannot read
// are refused.
std::int32_t ReadNext(const ParsedOptions& options) {
    if (!options.Has("--next")) {
        return kDefaultNext;
    }
    const std::string text = options.Value("--next");
    const std::optional<std::int32_t> next = rtl::TryStrToInt(text);
    if (!next || *next < 0 || *next > kMostNext) {
        throw UsageError("--next must be a whole number 0 to 10000, not '" + text + "'");
    }
    return *next;
}

enum class Format { Text, Json, Ics };

// Besides choosing the format, this checks that the moment options suit it: a calendar covers a
// span, text and JSON a single moment. It looks only for options that do not belong; Run asks for
// the required ones when it reads them.
Format ReadFormat(const ParsedOptions& options) {
    const std::string format = options.Value("--format", "text");
    // The throw is the last operand of the conditional, so an unknown word never yields a value
    // and `chosen` can be const.
    const Format chosen =
        format == "text"   ? Format::Text
        : format == "json" ? Format::Json
        : format == "ics"
            ? Format::Ics
            : throw UsageError("--format must be text, json or ics, not '" + format + "'");
    const bool span = options.Has("--from") || options.Has("--to");
    if (chosen == Format::Ics && (options.Has("--at") || options.Has("--next"))) {
        throw UsageError(
            "--format ics writes the changes from --from to --to; leave out --at "
            "and --next");
    }
    if (chosen != Format::Ics && span) {
        throw UsageError("--from and --to go with --format ics");
    }
    return chosen;
}

// Reads and checks the options first, then casts the chart, builds the stack and writes it. Bad
// options therefore fail before the costlier astronomy, and since output is written only at the
// end, an exception from an earlier step leaves streams.out untouched.
int Run(const ParsedOptions& options, CommandStreams streams, std::chrono::sys_seconds stamp) {
    const Format format = ReadFormat(options);
    // Declared before `births` so that it is destroyed after it; the opened file needs the clock
    // for its whole life.
    const store::SystemUtcClock clock;
    const std::unique_ptr<store::BirthStore> births =
        TimeLordsBirthsFile(options, clock, streams.err);
    TimeLordsBirth birth = ReadTimeLordsBirth(options, births.get(), streams.err);
    // The birth's own set is the fallback when --rules is not given. `births` may be null here,
    // which happens for a typed birth that uses no saved set.
    const periods::PeriodRules rules = ReadChosenRules(options, birth.ruleSet, births.get()).rules;
    // Lots are reversed at night only if both the birth's switch and the rules allow it. This must
    // be settled before the chart is cast, because CastChart and StackBirthOf both read the result
    // and have to agree.
    birth.input.reverseAtNight =
        birth.input.reverseAtNight && rules.nightLots == periods::NightLotsRule::Reversed;
    timelords::StackChoices choices;
    choices.profectFrom = ReadProfectFrom(options);
    choices.firdaria = timelords::FirdariaOrderUnder(rules);
    // One variable serves both uses: the moment itself for text and JSON, or the start of the span
    // for a calendar.
    const double at = ReadMoment(options, format == Format::Ics ? "--from" : "--at");
    const std::optional<double> to =
        format == Format::Ics ? std::optional<double>(ReadMoment(options, "--to")) : std::nullopt;
    choices.lots = ReadLots(options, birth.startLot);
    // An empty span is refused as well, so equal --from and --to end here.
    if (to && *to <= at) {
        throw std::runtime_error("--to must be later than --from");
    }
    // A calendar asks for one change more than it may hold, 100001, so that a full result can be
    // told from one that was cut off. For the other formats `changesUntil` stays empty and only
    // the count limits the list.
    choices.nextChanges = format == Format::Ics ? kMostCalendarChanges + 1 : ReadNext(options);
    choices.changesUntil = to;

    const chart::Ephemeris ephemeris;
    const chart::Chart chart = chart::CastChart(birth.input, ephemeris);
    calendar::TDate date;
    // This day is counted on the local clock, like the moments the user types, whereas
    // chart.time.julianDay is the instant used to place the bodies. The two are not
    // interchangeable.
    const double birthDay = periods::BirthJulianDay(date, birth.date, birth.timeOfDay);
    const chart::ChartBodies bodies =
        chart::PlaceBodies(ephemeris, chart.time.julianDay, chart::NodeKind::Mean, false);
    // The option can only switch the loosing on: a saved birth that has it set keeps it without
    // the option.
    const timelords::StackBirth stackBirth =
        timelords::StackBirthOf(chart, bodies, birthDay, rules, birth.input.reverseAtNight,
                                birth.looseBondMajor || options.Has("--loose-bond-major"));
    // Takes both the local birth day and the chart's instant, since the rules may begin a year at
    // the birthday or at the Sun's return.
    const std::unique_ptr<timelords::LifeYears> years = timelords::LifeYearsUnder(
        rules, ephemeris, birth.date, birth.timeOfDay, chart.time.julianDay, birthDay);
    const timelords::TimeLordStack stack = timelords::StackAt(stackBirth, *years, choices, at);
    // The lot's enum value is the index into lotSigns, so that table has to keep the order of
    // chart::Lot.
    const std::int32_t profectionSign =
        choices.profectFrom ? stackBirth.lotSigns[static_cast<std::size_t>(*choices.profectFrom)]
                            : stackBirth.ascendantSign;
    if (format == Format::Ics) {
        // Exactly 100000 changes pass; the extra one requested above brings the size to 100001 and
        // shows that the span holds too many.
        if (stack.next.size() > static_cast<std::size_t>(kMostCalendarChanges)) {
            throw std::runtime_error(
                "The span holds more than 100000 changes: choose a shorter span or fewer lots");
        }
        // The key depends on the birth's moment and place alone, so other lots or another span
        // leave it unchanged. Newlines keep the three numbers from running together, and
        // std::to_string gives the coordinates six decimals.
        const std::string birthKey = std::to_string(periods::MillisecondCount(birthDay)) + "\n" +
                                     std::to_string(chart.latitude) + "\n" +
                                     std::to_string(chart.longitude);
        streams.out << reports::TimeLordsCalendar(stack, birthKey, stamp);
    } else if (format == Format::Json) {
        streams.out << StackJson(stack, choices.profectFrom, profectionSign);
    } else {
        streams.out << StackText(stack, choices.profectFrom, profectionSign);
    }
    return kExitOk;
}

}  // namespace

// The stamp is a parameter so that a caller can fix the time passed on to the calendar; the
// overload below supplies the current time.
int RunTimeLordsCommand(const std::vector<std::string>& args, CommandStreams streams,
                        std::chrono::sys_seconds stamp) {
    // Kept in a local because RunSubcommand receives only a pointer into it, which must stay valid
    // during the call.
    const std::string usage = TimeLordsUsage();
    return RunSubcommand(
        "timelords", args, TimeLordsOptions(), usage.c_str(), streams,
        [&](const ParsedOptions& options) { return Run(options, streams, stamp); });
}

int RunTimeLordsCommand(const std::vector<std::string>& args, CommandStreams streams) {
    // The system clock may tick finer than a second, and sys_seconds does not accept that
    // implicitly; floor drops the fraction, so 12:00:00.9 becomes 12:00:00.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return RunTimeLordsCommand(args, streams, now);
}

}  // namespace kalvero::cli
