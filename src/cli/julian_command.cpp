// "julian" and "date": the Julian day of a local date and time, and back, through the
// astronomical date-time component exactly as the window's "Show Julian" and "Show Date" use it.
#include <exception>
#include <ostream>

#include "astro/kest_date_time.h"
#include "astro/module_settings.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "rtl/convert_error.h"
#include "rtl/format_settings.h"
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

// The component date order and the short date format of a style name.
void ApplyStyle(const std::string& style) {
    struct Style {
        const char* name;
        std::uint8_t order;
        const char* shortDateFormat;
    };
    static constexpr Style kStyles[] = {
        {"american", 0, "m/d/yyyy"}, {"european", 1, "d/m/yyyy"}, {"scientific", 2, "yyyy/m/d"}};
    for (const Style& known : kStyles) {
        if (style == known.name) {
            astro::SetDateStyle(known.order);
            rtl::formatSettings().dateSeparator = '/';
            rtl::formatSettings().shortDateFormat = known.shortDateFormat;
            return;
        }
    }
    throw UsageError("unknown style '" + style + "'");
}

std::string Required(const ParsedOptions& options, const std::string& name) {
    if (!options.Has(name)) {
        throw UsageError("option " + name + " is required");
    }
    return options.Value(name);
}

int Julian(const ParsedOptions& options, CommandStreams streams, const rtl::Clock& clock) {
    const std::string dateText = Required(options, "--date");
    const std::string timeText = Required(options, "--time");
    ApplyStyle(options.Value("--style", "american"));
    astro::TKestDateTime component(clock);
    component.SetDateException(false);
    component.SetTimeException(false);
    component.SetLocalDate(dateText);
    component.SetTimeLMT(timeText);
    component.SetAllEntered(true);
    if (component.GetDateException() || component.GetTimeException()) {
        if (component.GetDateException()) {
            streams.err << "'" << dateText << "' is not a valid date\n";
        }
        if (component.GetTimeException()) {
            streams.err << "'" << timeText << "' is not a valid time\n";
        }
        return kExitFailure;
    }
    streams.out << rtl::FloatToStr(component.GetJulianDate()) << '\n';
    return kExitOk;
}

int Date(const ParsedOptions& options, CommandStreams streams, const rtl::Clock& clock) {
    const std::string julianText = Required(options, "--jd");
    ApplyStyle(options.Value("--style", "american"));
    astro::TKestDateTime component(clock);
    component.SetJulianDate(rtl::StrToFloat(julianText));
    component.SetAllEntered(true);
    streams.out << component.GetLocalDate() << '\n' << component.GetTimeLMT() << '\n';
    return kExitOk;
}

using Runner = int (*)(const ParsedOptions&, CommandStreams, const rtl::Clock&);

int Run(const std::vector<std::string>& args, CommandStreams streams, const rtl::Clock& clock,
        const OptionTable& table, const char* usage, Runner runner) {
    try {
        const ParsedOptions options = ParseOptions(args, table);
        if (options.Has("--help")) {
            streams.out << usage;
            return kExitOk;
        }
        return runner(options, streams, clock);
    } catch (const UsageError& error) {
        streams.err << error.what() << '\n' << usage;
        return kExitUsage;
    } catch (const std::exception& error) {
        streams.err << error.what() << '\n';
        return kExitFailure;
    }
}

}  // namespace

int RunJulianCommand(const std::vector<std::string>& args, CommandStreams streams,
                     const rtl::Clock& clock) {
    return Run(args, streams, clock, kJulianOptions, kJulianUsage, Julian);
}

int RunDateCommand(const std::vector<std::string>& args, CommandStreams streams,
                   const rtl::Clock& clock) {
    return Run(args, streams, clock, kDateOptions, kDateUsage, Date);
}

}  // namespace kalvero::cli
