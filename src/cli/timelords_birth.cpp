#include "cli/timelords_birth.h"

#include "cli/birth_lot.h"
#include "cli/births_periods.h"
#include "cli/chart_options.h"
#include "cli/chart_time_option.h"
#include "cli/date_option.h"
#include "cli/subcommand.h"
#include "store/birth_store.h"
#include "store/store_location.h"
#include "store/utc_clock.h"

namespace kalvero::cli {

namespace {

constexpr double kSecondsPerDay = 86400.0;

double TimeOfDay(const chart::CivilDateTime& local) {
    return (local.hour * 3600 + local.minute * 60 + local.second) / kSecondsPerDay;
}

TimeLordsBirth SavedTimeLordsBirth(const ParsedOptions& options, std::ostream& notes) {
    if (options.Has("--date") || options.Has("--time") || HasChartPlace(options) ||
        options.Has("--fold")) {
        throw UsageError("give --birth ID, or --date, --time and the place, not both");
    }
    const store::SystemUtcClock clock;
    const store::BirthRecord record =
        OpenBirthsFile(options, store::StorePathFromEnvironment(), clock, notes)
            ->Get(SavedBirthId(options));
    TimeLordsBirth birth;
    birth.input = PlacedBirthChartInput(
        record, "Birth " + std::to_string(record.id) +
                    " has no place or zone, which its chart needs; give them with "
                    "'kalvero-cli births update'");
    birth.input.reverseAtNight = !options.Has("--no-reverse-at-night");
    birth.date = {record.year, record.month, record.day};
    birth.timeOfDay = TimeOfDay(birth.input.local);
    birth.looseBondMajor = record.looseBondMajor;
    birth.startLot = StartLot(record.startFrom);
    return birth;
}

}  // namespace

void AddTimeLordsBirthOptions(OptionTable& table) {
    for (const char* name : {"--birth", "--db", "--date", "--time"}) {
        table[name] = 1;
    }
    AddChartPlaceOptions(table);
}

TimeLordsBirth ReadTimeLordsBirth(const ParsedOptions& options, std::ostream& notes) {
    if (options.Has("--birth")) {
        return SavedTimeLordsBirth(options, notes);
    }
    if (options.Has("--db")) {
        throw UsageError("--db goes with --birth");
    }
    TimeLordsBirth birth;
    birth.date = ParseDateOption(RequiredValue(options, "--date"));
    const chart::CivilDateTime local = ParseChartTime(RequiredValue(options, "--time"), birth.date);
    birth.input = ReadChartInput(options, local, notes);
    birth.timeOfDay = TimeOfDay(local);
    return birth;
}

}  // namespace kalvero::cli
