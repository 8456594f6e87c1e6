/*
 * Builds the one-line summary of the rules from a year part and a loosing part, and works the
 * state of the "Loose Bond In Major" switch into its end where it is given. The three overloads
 * share these parts, which keeps their wording alike.
 */
#include "periods/rules_in_force.h"

namespace kalvero::periods {
namespace {

std::string YearText(YearRule year) {
    switch (year) {
        case YearRule::Days360Capricorn30:
            return "360-day year; Capricorn 30 years; level 3: 2.5 days and level 4: 5 hours per "
                   "year of the sign";
        // The factor 1.0145833 is 365.25 / 360.
        case YearRule::Days365Capricorn30:
            return "365.25-day year; Capricorn 30 years; level 3: 2.5 days and level 4: 5 hours "
                   "per year of the sign, times 1.0145833";
        case YearRule::Days360Capricorn27:
            // Leaves the switch for the return below, so the function also returns a text for a
            // value outside the enumerators.
            break;
    }
    return "360-day year; Capricorn 27 years; level 3: 2.5 days and level 4: 5 hours per year of "
           "the sign";
}

std::string LoosingText(LoosingRule loosing) {
    switch (loosing) {
        case LoosingRule::Level2Only:
            return "the bond is loosed after the twelfth sub-period of every general period, and "
                   "among general periods when \"Loose Bond In Major\" is on.";
        case LoosingRule::Never:
            return "the bond is loosed only among general periods, when \"Loose Bond In Major\" is "
                   "on.";
        case LoosingRule::Levels2To4:
            break;
    }
    return "the bond is loosed after the twelfth period of every sequence, and among general "
           "periods when \"Loose Bond In Major\" is on.";
}

std::string WithSwitchState(std::string line, bool looseBondMajor) {
    // Takes off the final full stop to put the state before it: "is on." becomes "is on (on)." The
    // line must not be empty and must end in a full stop, as the texts of LoosingText do.
    line.pop_back();
    return line + (looseBondMajor ? " (on)." : " (off).");
}

}  // namespace

std::string RulesInForce() {
    const PeriodRules defaults;
    return "Rules: " + YearText(defaults.year) + "; " + LoosingText(defaults.loosing);
}

std::string RulesInForce(bool looseBondMajor) {
    return WithSwitchState(RulesInForce(), looseBondMajor);
}

std::string RulesInForce(const PeriodRules& rules, bool looseBondMajor) {
    return WithSwitchState("Rules: " + YearText(rules.year) + "; " + LoosingText(rules.loosing),
                           looseBondMajor);
}

}  // namespace kalvero::periods
