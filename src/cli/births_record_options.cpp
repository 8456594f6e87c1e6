/*
 * Turns parsed command-line options into an edit of a store::BirthRecord. BirthEdit runs the same
 * Apply more than once: its constructor applies the options to a throwaway record, so that a
 * malformed value throws UsageError early, and its owner then applies them to the real record. The
 * Apply functions change a field only when its option, or a place found for --place, is there, so
 * one edit suits new and stored records alike. BirthEdit holds the options by reference, so they
 * must outlive it.
 */
#include "cli/births_record_options.h"

#include <ostream>
#include <vector>

#include "chart/place.h"
#include "cli/place_choice.h"
#include "cli/sign_option.h"
#include "store/birth_record.h"
#include "store/number_text.h"

namespace kalvero::cli {

namespace {

// Callers test Has first, because nullopt from here means "clear the coordinate", not "option
// missing".
std::optional<double> Coordinate(const ParsedOptions& options, const std::string& name) {
    const std::string text = options.Value(name);
    if (text.empty()) {
        return std::nullopt;  // an empty value clears the field
    }
    const std::optional<double> value = store::ParseDecimal(text);
    if (!value) {
        throw UsageError(name + " '" + text + "' is not a decimal number of degrees");
    }
    return value;
}

// Only the exact lower-case words pass; "ON" or an empty value throws instead of counting as off.
bool OnOff(const ParsedOptions& options, const std::string& name) {
    const std::string text = options.Value(name);
    if (text != "on" && text != "off") {
        throw UsageError(name + " must be on or off, not '" + text + "'");
    }
    return text == "on";
}

void ApplyDateAndTime(const ParsedOptions& options, store::BirthRecord& birth) {
    if (options.Has("--date")) {
        const std::string text = options.Value("--date");
        const auto date = store::ParseDateText(text);
        if (!date) {
            throw UsageError("--date '" + text + "' is not YEAR-MONTH-DAY");
        }
        // All three parts are replaced together once the parse has succeeded, so a bad date leaves
        // the record's old date whole.
        birth.year = date->year;
        birth.month = date->month;
        birth.day = date->day;
    }
    if (options.Has("--time")) {
        const std::string text = options.Value("--time");
        const auto time = store::NormalizeTimeOfDay(text);
        if (!time) {
            throw UsageError("--time '" + text + "' is not HH:MM or HH:MM:SS");
        }
        // The record gets the text that NormalizeTimeOfDay returns, not the text as typed.
        birth.time = *time;
    }
}

// --place QUERY: the place found, its coordinates and its zone.
void ApplyPlace(const ParsedOptions& options, const std::optional<chart::Place>& place,
                store::BirthRecord& birth) {
    // The match goes in first so that the options below win over it: with --place and --zone
    // +05:30, the name and coordinates are the match's and the zone is +05:30. During the
    // constructor's trial run place is still empty and this step is skipped.
    if (place) {
        birth.place = chart::PlaceLabel(*place);
        birth.latitude = place->latitude;
        birth.longitude = place->longitude;
        birth.zone = place->zone;
    }
    if (options.Has("--latitude")) {
        birth.latitude = Coordinate(options, "--latitude");
    }
    if (options.Has("--longitude")) {
        birth.longitude = Coordinate(options, "--longitude");
    }
    if (options.Has("--zone")) {
        birth.zone = options.Value("--zone");
    }
    if (options.Has("--fold")) {
        const std::string text = options.Value("--fold");
        const auto fold = store::ParseFold(text);
        // The empty text is tested separately, so an empty --fold is refused whatever ParseFold
        // makes of it.
        if (!fold || text.empty()) {
            throw UsageError("--fold must be earlier or later, not '" + text + "'");
        }
        birth.fold = *fold;
    }
}

void ApplyStart(const ParsedOptions& options, store::BirthRecord& birth) {
    // Both options write startFrom; without this check the sign, applied last, would silently win
    // over the lot.
    if (options.Has("--lot") && options.Has("--sign")) {
        throw UsageError("give --lot or --sign, not both");
    }
    if (options.Has("--lot")) {
        const std::string text = options.Value("--lot");
        const auto start = store::ParseStartFrom(text);
        // Hand is a StartFrom value too, but it needs a sign to go with it, which --lot cannot
        // give; only --sign may set it.
        if (!start || *start == store::StartFrom::Hand) {
            throw UsageError("--lot must be one of " + store::StartLotList() + ", not '" + text +
                             "'");
        }
        birth.startFrom = *start;
    }
    if (options.Has("--sign")) {
        // startFrom and sign change together here, while --lot above leaves the stored sign as it
        // was.
        birth.startFrom = store::StartFrom::Hand;
        birth.sign = SignOption(options, "--sign");
    }
}

void ApplyListing(const ParsedOptions& options, store::BirthRecord& birth) {
    if (options.Has("--count")) {
        const std::string text = options.Value("--count");
        const auto count = store::ParseInteger(text);
        // This tests for a missing result, not for the number, so a count of 0 passes.
        if (!count) {
            throw UsageError("--count '" + text + "' is not a whole number");
        }
        birth.generalPeriods = *count;
    }
    if (options.Has("--long-names")) {
        birth.longSignNames = OnOff(options, "--long-names");
    }
    if (options.Has("--loose-bond-major")) {
        birth.looseBondMajor = OnOff(options, "--loose-bond-major");
    }
    if (options.Has("--style")) {
        const std::string text = options.Value("--style");
        const auto order = store::ParseDateOrder(text);
        if (!order) {
            throw UsageError("--style must be american, european or scientific, not '" + text +
                             "'");
        }
        birth.dateOrder = *order;
    }
}

}  // namespace

// The number is how many values follow the option. Apply reads neither --db, --rules nor --help.
OptionTable BirthRecordOptions() {
    return {{"--db", 1},        {"--name", 1},       {"--date", 1},
            {"--time", 1},      {"--place", 1},      {"--latitude", 1},
            {"--longitude", 1}, {"--zone", 1},       {"--fold", 1},
            {"--lot", 1},       {"--sign", 1},       {"--count", 1},
            {"--notes", 1},     {"--long-names", 1}, {"--loose-bond-major", 1},
            {"--style", 1},     {"--rules", 1},      {"--help", 0}};
}

// The defaults named here are only text: Apply leaves the field of an omitted option alone, so
// they have to agree with what a fresh BirthRecord holds. The lots are spelled out as well, while
// the error in ApplyStart takes them from store::StartLotList(), so a change of lots needs an edit
// here too.
const char* const kBirthRecordOptionsHelp =
    "  --name TEXT           the person's name (names need not be unique)\n"
    "  --date Y-M-D          birth date: astronomical year (0 is 1 BC), month, day\n"
    "  --time HH:MM[:SS]     local time of day, 24-hour clock\n"
    "  --place QUERY         birth place, found by name (see kalvero-cli places): sets the\n"
    "                        place, its latitude, longitude and zone (--zone overrides)\n"
    "  --latitude DEG        decimal degrees, north positive (-90 to 90)\n"
    "  --longitude DEG       decimal degrees, east positive (-180 to 180)\n"
    "  --zone ZONE           time zone id (Europe/Paris) or offset (+05:30)\n"
    "  --fold earlier|later  which reading of a doubled hour (a clock change back)\n"
    "  --lot LOT             start from the sign of a lot: fortune, spirit, eros,\n"
    "                        necessity, courage, victory, nemesis, basis, exaltation\n"
    "  --sign NAME           or start from this sign, chosen by hand: a long or short name\n"
    "                        in any case (Aries ... Pisces, Ar ... Pi)\n"
    "  --count N             number of general periods, 0 to 500 (default 12)\n"
    "  --notes TEXT          free notes\n"
    "  --long-names on|off   long sign names in the lists (default off)\n"
    "  --loose-bond-major on|off\n"
    "                        loose the bond among the general periods (default off)\n"
    "  --style STYLE         date order: american (default), european, scientific\n"
    "  --rules NAME          the set of rules the birth's periods are read with (see\n"
    "                        kalvero-cli rules; default: \"default\")\n";

BirthEdit::BirthEdit(const ParsedOptions& options, std::ostream& notes) : options_(options) {
    store::BirthRecord scratch;
    Apply(scratch);  // a value of the wrong form is a wrong call before the file is opened
    // The search comes after the trial run, so a malformed value costs no lookup and writes no
    // note.
    if (options.Has("--place")) {
        place_ = TakeFirstPlace(options, notes);
    }
}

// Fields are written one after another, so a throw part-way leaves the earlier ones changed. The
// constructor's trial run meets the same option values first, which makes them fail on the
// throwaway record instead.
void BirthEdit::Apply(store::BirthRecord& birth) const {
    if (options_.Has("--name")) {
        birth.name = options_.Value("--name");
    }
    if (options_.Has("--notes")) {
        birth.notes = options_.Value("--notes");
    }
    ApplyDateAndTime(options_, birth);
    ApplyPlace(options_, place_, birth);
    ApplyStart(options_, birth);
    ApplyListing(options_, birth);
}

}  // namespace kalvero::cli
