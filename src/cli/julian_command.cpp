// "julian" and "date": the Julian day of a local date and time, and back, through the
// astronomical date-time component exactly as the window's "Show Julian" and "Show Date" use it.
#include <ostream>
#include <string>

#include "astro/date_time_entry.h"
#include "astro/kest_date_time.h"
#include "cli/commands.h"
#include "cli/date_text_check.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "rtl/text_conversion.h"

namespace kalvero::cli {
namespace {

// A std::string because the carry-over lines are joined on at start-up. That text lives in another
// source file, but it is a constant pointer to a literal, so it is set before this initialiser
// runs.
const std::string kJulianUsage =
    std::string(
        "usage: kalvero-cli julian --date TEXT --time TEXT\n"
        "                          [--style american|european|scientific] [--carry-over]\n"
        "Prints the Julian day of a local date and time. The date is read in the order of\n"
        "the style (american month/day/year by default); a month or day that does not\n"
        "exist in the calendar in force is refused.\n"
        "\n") +
    kCarryOverUsage;

constexpr const char* kDateUsage =
    "usage: kalvero-cli date --jd TEXT [--style american|european|scientific]\n"
    "Prints the local date and the local time of a Julian day, one to a line.\n";

// A date option added here needs its line in the usage text above too, since the two are kept by
// hand.
const OptionTable kJulianOptions = {
    {"--date", 1}, {"--time", 1}, {"--style", 1}, {"--carry-over", 0}, {"--help", 0}};
const OptionTable kDateOptions = {{"--jd", 1}, {"--style", 1}, {"--help", 0}};

// Checks the date first, then lets the component read both texts and gives its Julian day. All of
// the component's errors are printed, one to a line, and any of them means no result and exit code
// 1.
int Julian(const ParsedOptions& options, CommandStreams streams, const rtl::Clock& clock) {
    const std::string dateText = RequiredValue(options, "--date");
    const std::string timeText = RequiredValue(options, "--time");
    const calendar::DateStyle dateStyle = ParseStyleOption(options.Value("--style", "american"));
    // Not used by name again, but it is made before the component and lives until the function
    // returns, so it spans both the reading and the output.
    const ComponentDateStyle style(dateStyle);
    // Runs before the component sees the text, because the component would carry 2/30/2016 over to
    // 1 March instead of refusing it.
    CheckDateTextExists(options, dateStyle);
    astro::TKestDateTime component(clock);
    const std::vector<std::string> errors =
        astro::EnterLocalDateAndTime(component, dateText, timeText);
    for (const std::string& error : errors) {
        streams.err << error << '\n';
    }
    // Leaves before the result is read, so standard output stays empty when either text was
    // refused.
    if (!errors.empty()) {
        return kExitFailure;
    }
    component.SetAllEntered(true);
    streams.out << rtl::FloatToStr(component.GetJulianDate()) << '\n';
    return kExitOk;
}

// The way back from Julian: the component is given the Julian day and asked for its local date and
// time as text. The style object again comes first, as the date is written out here and not read.
int Date(const ParsedOptions& options, CommandStreams streams, const rtl::Clock& clock) {
    const std::string julianText = RequiredValue(options, "--jd");
    const ComponentDateStyle style(ParseStyleOption(options.Value("--style", "american")));
    astro::TKestDateTime component(clock);
    component.SetJulianDate(rtl::StrToFloat(julianText));
    component.SetAllEntered(true);
    streams.out << component.GetLocalDate() << '\n' << component.GetTimeLMT() << '\n';
    return kExitOk;
}

}  // namespace

int RunJulianCommand(const std::vector<std::string>& args, CommandStreams streams,
                     const rtl::Clock& clock) {
    // The usage string has static storage, so the pointer from c_str stays valid for the whole
    // call.
    return RunSubcommand(
        "julian", args, kJulianOptions, kJulianUsage.c_str(), streams,
        [&](const ParsedOptions& options) { return Julian(options, streams, clock); });
}

int RunDateCommand(const std::vector<std::string>& args, CommandStreams streams,
                   const rtl::Clock& clock) {
    return RunSubcommand(
        "date", args, kDateOptions, kDateUsage, streams,
        [&](const ParsedOptions& options) { return Date(options, streams, clock); });
}

}  // namespace kalvero::cli
