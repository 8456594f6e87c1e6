// "julian" and "date": the Julian day of a local date and time, and back, through the
// astronomical date-time component exactly as the window's "Show Julian" and "Show Date" use it.
#include <ostream>

#include "astro/date_time_entry.h"
#include "astro/kest_date_time.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "rtl/text_conversion.h"

namespace kalvero::cli {
namespace {

constexpr const char* kJulianUsage =
    "usage: kalvero-cli julian --date TEXT --time TEXT [--style american|european|scientific]\n"
    "Prints the Julian day of a local date and time.\n";

constexpr const char* kDateUsage =
    "usage: kalvero-cli date --jd TEXT [--style american|european|scientific]\n"
    "Prints the local date and the local time of a Julian day, one to a line.\n";

const OptionTable kJulianOptions = {{"--date", 1}, {"--time", 1}, {"--style", 1}, {"--help", 0}};
const OptionTable kDateOptions = {{"--jd", 1}, {"--style", 1}, {"--help", 0}};

int Julian(const ParsedOptions& options, CommandStreams streams, const rtl::Clock& clock) {
    const std::string dateText = RequiredValue(options, "--date");
    const std::string timeText = RequiredValue(options, "--time");
    const ComponentDateStyle style(ParseStyleOption(options.Value("--style", "american")));
    astro::TKestDateTime component(clock);
    const std::vector<std::string> errors =
        astro::EnterLocalDateAndTime(component, dateText, timeText);
    for (const std::string& error : errors) {
        streams.err << error << '\n';
    }
    if (!errors.empty()) {
        return kExitFailure;
    }
    component.SetAllEntered(true);
    streams.out << rtl::FloatToStr(component.GetJulianDate()) << '\n';
    return kExitOk;
}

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
    return RunSubcommand(
        "julian", args, kJulianOptions, kJulianUsage, streams,
        [&](const ParsedOptions& options) { return Julian(options, streams, clock); });
}

int RunDateCommand(const std::vector<std::string>& args, CommandStreams streams,
                   const rtl::Clock& clock) {
    return RunSubcommand(
        "date", args, kDateOptions, kDateUsage, streams,
        [&](const ParsedOptions& options) { return Date(options, streams, clock); });
}

}  // namespace kalvero::cli
