/*
 * Declares the report options of the periods command, describes them in the usage text and reads
 * them into a struct. The table, the usage lines and the reader are three separate lists, so an
 * option added to one needs its entry in the others. Signs, levels and pairings are settled while
 * reading, whereas the moments are passed on as plain text.
 */
#include "cli/periods_report_options.h"

#include "cli/sign_option.h"
#include "zodiac/sign_names.h"

namespace kalvero::cli {

const char* const kReportOptionsUsage =
    "  --at Y-M-D[THH:MM]  instead write the four periods in force at that local moment\n"
    "                      (the birth's time base), one per line, or as json\n"
    "  --fortune-sign NAME the sign of the Lot of Fortune (long or short name, any case) for\n"
    "                      the angle and peak of each period (default: Fortune's sign in\n"
    "                      the birth chart with --lot and a place, else the starting sign)\n"
    "  --levels 1-2|1-4    csv, json and ics: the general list's levels (default), or also the\n"
    "                      level-3 and level-4 periods of every row\n"
    "  --from Y-M-D[THH:MM] --to Y-M-D[THH:MM]\n"
    "                      csv, json and ics of the whole listing: only the periods in\n"
    "                      force at some time from --from up to --to (local moments, the\n"
    "                      birth's time base); ics with --levels 1-4 needs them, or --open\n"
    "  --output FILE       write to FILE instead of standard output; an existing FILE is\n"
    "                      replaced only once the new one is complete\n";

void AddReportOptions(OptionTable& table) {
    table.insert({{"--at", 1},
                  {"--fortune-sign", 1},
                  {"--levels", 1},
                  {"--output", 1},
                  {"--from", 1},
                  {"--to", 1}});
}

// A field stays empty when its option is absent, so the caller can tell a default from a value
// that was given, even for --levels 1-2, which names the default.
PeriodsReportOptions ReadReportOptions(const ParsedOptions& options) {
    PeriodsReportOptions read;
    // The text is kept unparsed, as are --from and --to below, so a malformed moment is not
    // noticed at this stage.
    if (options.Has("--at")) {
        read.at = options.Value("--at");
    }
    if (options.Has("--fortune-sign")) {
        read.fortuneSign = zodiac::SignIndexOfName(SignOption(options, "--fortune-sign"));
    }
    if (options.Has("--levels")) {
        const std::string levels = options.Value("--levels");
        if (levels == "1-2") {
            read.levels = reports::ReportLevels::UpToSub;
        } else if (levels == "1-4") {
            read.levels = reports::ReportLevels::All;
        } else {
            throw UsageError("--levels must be 1-2 or 1-4, not '" + levels + "'");
        }
    }
    // Unequal answers mean that exactly one of the two was given. After this check, testing --from
    // alone is enough to read both.
    if (options.Has("--from") != options.Has("--to")) {
        throw UsageError("--from and --to go together");
    }
    if (options.Has("--from")) {
        read.from = options.Value("--from");
        read.to = options.Value("--to");
    }
    if (options.Has("--output")) {
        read.output = options.Value("--output");
        // An empty name is refused here because the field would otherwise count as set while
        // naming no file. The file itself is not touched at this point.
        if (read.output->empty()) {
            throw UsageError("--output needs a file name");
        }
    }
    return read;
}

}  // namespace kalvero::cli
