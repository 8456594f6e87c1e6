// "sky": sets the astronomical date-time component as the window does, runs its computation
// pipeline and prints every result, one "key: value" line each or as one JSON object.
#include <ostream>
#include <string>
#include <vector>

#include "astro/date_time_entry.h"
#include "astro/kest_date_time.h"
#include "cli/commands.h"
#include "cli/key_value_output.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "rtl/convert_error.h"
#include "rtl/text_conversion.h"

namespace kalvero::cli {
namespace {

constexpr const char* kSkyUsage =
    "usage: kalvero-cli sky --date TEXT --time TEXT [--style american|european|scientific]\n"
    "                       [--latitude TEXT] [--longitude TEXT] [--zone HOURS]\n"
    "                       [--sun-times RISE SET NEXT_RISE PREV_SET] [--format text|json]\n"
    "Prints sidereal time, the Sun, obliquity and nutation, the chart angles and the\n"
    "planetary hour of a local date and time at a place.\n";

// The numbers count the values after each option. --sun-times takes four, which EnterInputs reads
// by index, 0 to 3.
const OptionTable kSkyOptions = {
    {"--date", 1}, {"--time", 1},      {"--style", 1},  {"--latitude", 1}, {"--longitude", 1},
    {"--zone", 1}, {"--sun-times", 4}, {"--format", 1}, {"--help", 0},
};

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Hands the entered texts to the component in the window's way and collects what could not be
// read. The zone comes first, so that the local date and time are read under it.
std::vector<std::string> EnterInputs(astro::TKestDateTime& component,
                                     const ParsedOptions& options) {
    // Messages are gathered instead of stopping at the first, so one run can report a bad zone,
    // latitude and date together. An optional input that is not given is not set on the component
    // at all.
    std::vector<std::string> errors;
    if (options.Has("--zone")) {
        // A zone that cannot be read joins the list; uncaught, the exception would reach
        // RunSubcommand and hide the later messages.
        try {
            component.SetTimeZone(rtl::StrToFloat(options.Value("--zone")));
        } catch (const rtl::EConvertError& error) {
            errors.emplace_back(error.what());
        }
    }
    if (options.Has("--latitude")) {
        component.SetLatitude(options.Value("--latitude"));
        // The flag is asked right after the text is set, since this is how an unreadable latitude
        // shows itself here. The longitude below works the same way.
        if (component.GetLatException()) {
            errors.push_back(Quoted(options.Value("--latitude")) + " is not a valid latitude");
        }
    }
    if (options.Has("--longitude")) {
        component.SetLongitude(options.Value("--longitude"));
        if (component.GetLongException()) {
            errors.push_back(Quoted(options.Value("--longitude")) + " is not a valid longitude");
        }
    }
    const std::vector<std::string> dateAndTime =
        astro::EnterLocalDateAndTime(component, options.Value("--date"), options.Value("--time"));
    errors.insert(errors.end(), dateAndTime.begin(), dateAndTime.end());
    if (options.Has("--sun-times")) {
        const std::vector<std::string>& sun = options.Values("--sun-times");
        try {
            // The order is that of the usage text: rise, set, next rise, previous set. All four go
            // in with one call, so a failure gives one message for the group.
            component.SetRiseAndSetTimes(sun[0], sun[1], sun[2], sun[3]);
        } catch (const rtl::EConvertError& error) {
            errors.emplace_back(error.what());
        }
    }
    return errors;
}

// The value becomes text at once, and the kind records that it was a number, which the text alone
// would no longer tell.
KeyValue Number(const char* key, double value) {
    return {key, rtl::FloatToStr(value), KeyValue::Kind::Number};
}
KeyValue Whole(const char* key, std::int32_t value) {
    return {key, rtl::IntToStr(value), KeyValue::Kind::Number};
}
KeyValue Text(const char* key, std::string value) {
    return {key, std::move(value), KeyValue::Kind::Text};
}

// The members of a braced list are evaluated from left to right, so the getters run in the order
// written here. Sky calls this only after SetAllEntered.
std::vector<KeyValue> CollectResults(astro::TKestDateTime& c) {
    return {
        Number("julian_day", c.GetJulianDate()),
        Text("local_time", c.GetTimeLMT()),
        Text("universal_time", c.GetTimeGMT()),
        Number("gst_hours", c.GetTimeGST()),
        Number("lst_hours", c.GetTimeLST()),
        Number("gst_meeus_hours", c.GetTimeGSTMeeus()),
        Number("sun_longitude", c.GetSunEclLong()),
        Number("mean_obliquity", c.GetMeanObl()),
        Number("true_obliquity", c.GetTrueObl()),
        Number("nutation_longitude", c.GetNutLong()),
        Number("nutation_obliquity", c.GetNutObl()),
        Number("mean_ramc", c.GetMeanRasc()),
        Number("true_ramc", c.GetTrueRasc()),
        Number("midheaven", c.GetMidheaven()),
        Number("ascendant", c.GetAscendant()),
        Number("vertex", c.GetVertex()),
        Text("weekday", c.GetDayOfWeek()),
        Whole("planetary_hour", c.GetPlanetaryHourNumber()),
        Text("hour_ruler", c.GetPlanetaryHr()),
        Text("day_ruler", c.GetSectWatcher()),
        Text("hour_begins", c.GetPHrBegins()),
        Text("hour_ends", c.GetPHrEnds()),
        Whole("minutes_elapsed", c.GetMinElapsed()),
        Whole("minutes_remaining", c.GetMinRemain()),
    };
}

int Sky(const ParsedOptions& options, CommandStreams streams, const rtl::Clock& clock) {
    // The returned texts are not used: the two calls are there to throw a UsageError early, since
    // EnterInputs reads both options without asking whether they were given.
    RequiredValue(options, "--date");
    RequiredValue(options, "--time");
    const std::string format = options.Value("--format", "text");
    if (format != "text" && format != "json") {
        throw UsageError("unknown format '" + format + "'");
    }
    // The style is shared by the process and must be set before the date text is read. The
    // component is declared later and so destroyed first; the old settings come back only after
    // its last use.
    const ComponentDateStyle style(ParseStyleOption(options.Value("--style", "american")));
    astro::TKestDateTime component(clock);
    const std::vector<std::string> errors = EnterInputs(component, options);
    // Unreadable input ends here with the failure code and no results printed; a wrong --format or
    // --style is a UsageError instead and also brings up the usage.
    if (!errors.empty()) {
        for (const std::string& error : errors) {
            streams.err << error << '\n';
        }
        return kExitFailure;
    }
    // The inputs must all be in before this call, and the results are read only after it.
    component.SetAllEntered(true);
    const std::vector<KeyValue> results = CollectResults(component);
    PrintKeyValues(results, format == "json", streams.out);
    return kExitOk;
}

}  // namespace

int RunSkyCommand(const std::vector<std::string>& args, CommandStreams streams,
                  const rtl::Clock& clock) {
    return RunSubcommand(
        "sky", args, kSkyOptions, kSkyUsage, streams,
        [&](const ParsedOptions& options) { return Sky(options, streams, clock); });
}

}  // namespace kalvero::cli
