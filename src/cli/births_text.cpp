/*
 * Prints birth records as text for the terminal, either as a compact list with one line per record
 * or as one record with a label before each field. Names and places pass through TerminalText in
 * both forms.
 */
#include "cli/births_text.h"

#include <ostream>
#include <string>
#include <utility>

#include "cli/birth_lot.h"
#include "cli/terminal_text.h"
#include "store/number_text.h"

namespace kalvero::cli {

namespace {

const char* OnOff(bool value) {
    return value ? "on" : "off";
}

std::string StartText(const store::BirthRecord& birth) {
    // A start without a lot falls through to the sign, as in "Aries (by hand)".
    if (const auto lot = StartLot(birth.startFrom)) {
        return "the Lot of " + std::string(chart::LotTitle(*lot));
    }
    return birth.sign + " (by hand)";
}

}  // namespace

void WriteBirthLines(const std::vector<store::BirthRecord>& births, std::ostream& out) {
    for (const store::BirthRecord& birth : births) {
        out << birth.id << "  " << TerminalText(birth.name) << "  " << store::DateText(birth) << ' '
            << birth.time;
        // The separator is written with the place, so a birth without one ends at its time, with
        // no trailing spaces.
        if (!birth.place.empty()) {
            out << "  " << TerminalText(birth.place);
        }
        out << '\n';
    }
}

void WriteBirthFields(const store::BirthRecord& birth, std::ostream& out) {
    const std::pair<const char*, std::string> fields[] = {
        {"id", std::to_string(birth.id)},
        {"name", birth.name},
        {"date", store::DateText(birth)},
        {"time", birth.time},
        {"place", birth.place},
        {"latitude", store::OptionalDecimalText(birth.latitude)},
        {"longitude", store::OptionalDecimalText(birth.longitude)},
        {"zone", birth.zone},
        {"fold", std::string(store::FoldText(birth.fold))},
        {"start from", StartText(birth)},
        {"general periods", std::to_string(birth.generalPeriods)},
        {"long sign names", OnOff(birth.longSignNames)},
        {"loose bond in major", OnOff(birth.looseBondMajor)},
        {"date style", std::string(store::DateOrderText(birth.dateOrder))},
        {"notes", birth.notes},
        {"created", birth.created},
        {"changed", birth.changed},
    };
    // One loop passes each value through TerminalText, so a field added to the array is covered
    // too. A field with an empty value still gets its line.
    for (const auto& [name, value] : fields) {
        out << name << ": " << TerminalText(value) << '\n';
    }
}

}  // namespace kalvero::cli
