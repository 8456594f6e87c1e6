#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "periods/period_rules.h"

namespace kalvero::periods {

// The rules of PeriodRules as the window, the command line, the births file and the reports
// name them: each rule with its choices, the first choice being the default, and each choice
// with a one-line note on where it comes from.

// An unknown rule or choice. The message names the text and lists the known ones:
// "'5' is not a choice of loosing; the choices are 2-4, 2, never"
class ERuleChoice : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

struct RuleChoice {
    std::string_view token;  // as written by the command line and the births file: "omit"
    std::string_view label;  // as the window and the reports show it: "left out"
    std::string_view note;   // its source: "Vettius Valens, Anthologies IV.4"
};

struct RuleDescription {
    std::string_view key;    // "past-parent"
    std::string_view title;  // "Level 3 and 4 rows past their parent's end"
    std::vector<RuleChoice> choices;
};

// The rules, in the order of PeriodRules.
const std::vector<RuleDescription>& RuleDescriptions();

// The index into RuleDescriptions()[rule].choices of the rule's choice in `rules`, and the
// rules with that choice made. Throws std::out_of_range for an index past the table.
std::size_t ChosenIndex(const PeriodRules& rules, std::size_t rule);
void Choose(PeriodRules& rules, std::size_t rule, std::size_t choice);

// The rules as settings, key and token, in a fixed order: year ("360" or "365.25"), capricorn
// ("27" or "30"), then the seven other rules by their keys. ApplyRuleSetting reads one back;
// "year" 365.25 takes Capricorn 30 with it, and "capricorn" 27 under a 365.25-day year is
// refused. Throws ERuleChoice for an unknown key or token.
using RuleSetting = std::pair<std::string, std::string>;
std::vector<RuleSetting> RuleSettings(const PeriodRules& rules);
void ApplyRuleSetting(PeriodRules& rules, std::string_view key, std::string_view token);

// The keys ApplyRuleSetting takes, in the order of RuleSettings.
std::vector<std::string> RuleSettingKeys();

// One line per rule that differs from the default: "Loosing of the bond: never (modern
// practice)". Empty for the default rules.
std::vector<std::string> RuleDifferences(const PeriodRules& rules);

// The set and its differences from the default, in one line for the window and the reports:
// "Rule set: default" or "Rule set: mine; Loosing of the bond: never (modern practice)".
std::string RuleSetLine(std::string_view setName, const PeriodRules& rules);

// The name of the built-in set of the default rules.
inline constexpr std::string_view kDefaultRuleSetName = "default";

}  // namespace kalvero::periods
