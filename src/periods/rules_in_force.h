#pragma once

#include <string>

#include "periods/period_rules.h"

namespace kalvero::periods {

// The rules every listing follows, as one line for the window, the reports and --help:
// "Rules: 360-day year; Capricorn 27 years; level 3: 2.5 days and level 4: 5 hours per year of
// the sign; the bond is loosed after the twelfth period of every sequence, and among general
// periods when "Loose Bond In Major" is on."
std::string RulesInForce();

// The same line with the state of the switch for one listing: "... is on (on)." / "(off).",
// under the default rules.
std::string RulesInForce(bool looseBondMajor);

// The line for a listing made under the given rules: the year, Capricorn's years, the lengths
// of levels 3 and 4 and where the bond is loosed follow them; the default rules give the line
// above word for word.
std::string RulesInForce(const PeriodRules& rules, bool looseBondMajor);

}  // namespace kalvero::periods
