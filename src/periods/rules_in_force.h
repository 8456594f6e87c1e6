#pragma once

#include <string>

namespace kalvero::periods {

// The rules every listing follows, as one line for the window, the reports and --help:
// "Rules: 360-day year; Capricorn 27 years; level 3: 2.5 days and level 4: 5 hours per year of
// the sign; the bond is loosed after the twelfth period of every sequence, and among general
// periods when "Loose Bond In Major" is on."
std::string RulesInForce();

// The same line with the state of the switch for one listing: "... is on (on)." / "(off)."
std::string RulesInForce(bool looseBondMajor);

}  // namespace kalvero::periods
