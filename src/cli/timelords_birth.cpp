/*
 * Turns the command line into the one birth the time lords are found for, either read from the
 * births file or typed as date, time and place. The calls go in order: AddTimeLordsBirthOptions
 * before parsing, TimeLordsBirthsFile to open the file when the options need it, then
 * ReadTimeLordsBirth with the resulting pointer, which may be null. A typed birth keeps the
 * struct's defaults for the rule set, the starting lot and the loosing switch, while a saved one
 * brings its own.
 */
#include "cli/timelords_birth.h"

#include "chart/civil_time_of_day.h"
#include "cli/birth_lot.h"
#include "cli/births_periods.h"
#include "cli/chart_options.h"
#include "cli/chart_time_option.h"
#include "cli/date_option.h"
#include "cli/rule_options.h"
#include "cli/subcommand.h"
#include "store/birth_store.h"
#include "store/store_location.h"

namespace kalvero::cli {

namespace {

TimeLordsBirth SavedTimeLordsBirth(const ParsedOptions& options, const store::BirthStore& births) {
    // The saved record supplies the date, time and place, so a typed one beside it is refused
    // rather than silently ignored.
    if (options.Has("--date") || options.Has("--time") || HasChartPlace(options) ||
        options.Has("--fold")) {
        throw UsageError("give --birth ID, or --date, --time and the place, not both");
    }
    const store::BirthRecord record = births.Get(SavedBirthId(options));
    TimeLordsBirth birth;
    birth.input = PlacedBirthChartInput(
        record, "Birth " + std::to_string(record.id) +
                    " has no place or zone, which its chart needs; give them with "
                    "'kalvero-cli births update'");
    birth.input.reverseAtNight = !options.Has("--no-reverse-at-night");
    birth.date = {record.year, record.month, record.day};
    birth.timeOfDay = chart::DayFractionOf(birth.input.local);
    birth.looseBondMajor = record.looseBondMajor;
    birth.startLot = StartLot(record.startFrom);
    birth.ruleSet = births.BirthRuleSet(record.id);
    return birth;
}

}  // namespace

void AddTimeLordsBirthOptions(OptionTable& table) {
    for (const char* name : {"--birth", "--db", "--date", "--time"}) {
        table[name] = 1;
    }
    AddChartPlaceOptions(table);
}

std::unique_ptr<store::BirthStore> TimeLordsBirthsFile(const ParsedOptions& options,
                                                       const store::UtcClock& clock,
                                                       std::ostream& notes) {
    // A typed birth can need the file too: --date with --rules naming a saved set opens it.
    const bool needed = options.Has("--birth") ||
                        NamesSavedRuleSet(options, std::string(periods::kDefaultRuleSetName));
    if (!needed) {
        if (options.Has("--db")) {
            throw UsageError("--db goes with --birth or --rules");
        }
        return nullptr;
    }
    return OpenBirthsFile(options, store::StorePathFromEnvironment(), clock, notes);
}

TimeLordsBirth ReadTimeLordsBirth(const ParsedOptions& options, const store::BirthStore* births,
                                  std::ostream& notes) {
    if (options.Has("--birth")) {
        // The dereference relies on TimeLordsBirthsFile having seen the same options, since
        // --birth keeps it from returning nullptr.
        return SavedTimeLordsBirth(options, *births);
    }
    TimeLordsBirth birth;
    birth.date = ParseDateOption(RequiredValue(options, "--date"));
    const chart::CivilDateTime local = ParseChartTime(RequiredValue(options, "--time"), birth.date);
    birth.input = ReadChartInput(options, local, notes);
    birth.timeOfDay = chart::DayFractionOf(local);
    return birth;
}

}  // namespace kalvero::cli
