#include "periods/rules_in_force.h"

namespace kalvero::periods {

std::string RulesInForce() {
    return "Rules: 360-day year; Capricorn 27 years; level 3: 2.5 days and level 4: 5 hours per "
           "year of the sign; the bond is loosed after the twelfth period of every sequence, "
           "and among general periods when \"Loose Bond In Major\" is on.";
}

std::string RulesInForce(bool looseBondMajor) {
    std::string line = RulesInForce();
    line.pop_back();
    return line + (looseBondMajor ? " (on)." : " (off).");
}

}  // namespace kalvero::periods
