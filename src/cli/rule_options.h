#pragma once

#include <string>

#include "cli/options.h"
#include "periods/period_rules.h"

namespace kalvero::store {
class BirthStore;
}

namespace kalvero::cli {

// The options that choose the rules of the technique: --rules NAME (a saved set, or the
// built-in "default") and one option per rule (--year, --capricorn, --loosing, --past-parent,
// --peaks-from, --peak-grades, --night-lots, --reckon, --spirit-shift), which override the set.
void AddRuleOptions(OptionTable& table);

// Their help lines, each rule with its choices and its default.
std::string RuleOptionsUsage();

// Writes the rule options given over `rules`, the year before Capricorn; returns whether any
// was given. Throws periods::ERuleChoice (a bad input: exit 1) for an unknown choice.
bool ApplyRuleOptions(const ParsedOptions& options, periods::PeriodRules& rules);

// The rules a command works with and the name of their set.
struct ChosenRules {
    std::string setName;  // the set's name, with " (changed)" when options override it
    periods::PeriodRules rules;
};

// The set named by --rules, else `fallbackSet` (a saved birth's own), read from the births
// file that `births` opens (nullptr: only the built-in set is known), then the rule options
// over it. Throws store::EStoreError for an unknown set, naming the known ones.
ChosenRules ReadChosenRules(const ParsedOptions& options, const std::string& fallbackSet,
                            const store::BirthStore* births);

// Whether the options name a saved set (and so need the births file).
bool NamesSavedRuleSet(const ParsedOptions& options, const std::string& fallbackSet);

}  // namespace kalvero::cli
