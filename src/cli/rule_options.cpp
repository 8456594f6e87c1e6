/*
 * Connects the command line to the rules of the technique: options are added to a command's table,
 * described in its help and laid over a base set. The option names come from the setting keys both
 * when the table is filled and when the values are read, so the two stay in step. A command adds
 * the options first and later passes the parsed ones to ReadChosenRules, which picks the base set
 * before applying the overrides.
 */
#include "cli/rule_options.h"

#include <algorithm>

#include "periods/rule_choices.h"
#include "store/birth_store.h"
#include "store/store_error.h"

namespace kalvero::cli {

namespace {

std::string OptionOf(const std::string& key) {
    return "--" + key;
}

// At least two blanks follow the text, even when it is wider than the column. "  --rules NAME" has
// 14 characters and gets 8 blanks at width 22.
std::string Padded(std::string text, std::size_t width) {
    constexpr std::size_t kGap = 2;
    text.resize(std::max(text.size() + kGap, width), ' ');
    return text;
}

}  // namespace

void AddRuleOptions(OptionTable& table) {
    table["--rules"] = 1;
    for (const std::string& key : periods::RuleSettingKeys()) {
        table[OptionOf(key)] = 1;
    }
}

std::string RuleOptionsUsage() {
    constexpr std::size_t kColumn = 22;
    std::string usage = Padded("  --rules NAME", kColumn) +
                        "the rules of a saved set (see 'kalvero-cli rules'); default: the\n" +
                        std::string(kColumn, ' ') +
                        "birth's own set, else \"default\"; the options below override it\n";
    usage += Padded("  --year 360|365.25", kColumn) + "days in a year (default 360)\n";
    usage += Padded("  --capricorn 27|30", kColumn) +
             "Capricorn's years (default 27; 365.25-day years take 30)\n";
    const std::vector<periods::RuleDescription>& rules = periods::RuleDescriptions();
    for (std::size_t rule = 1; rule < rules.size(); ++rule) {
        std::string choices;
        for (const periods::RuleChoice& choice : rules[rule].choices) {
            choices += (choices.empty() ? "" : "|") + std::string(choice.token);
        }
        const std::string option = "  " + OptionOf(std::string(rules[rule].key)) + " " + choices;
        // An option of 20 characters still fits beside its description; a longer one takes a line
        // of its own, and the description starts at the column on the next.
        usage += option.size() + 2 > kColumn ? option + "\n" + std::string(kColumn, ' ')
                                             : Padded(option, kColumn);
        usage += std::string(rules[rule].title) + " (default " +
                 std::string(rules[rule].choices.front().token) + ")\n";
    }
    return usage;
}

bool ApplyRuleOptions(const ParsedOptions& options, periods::PeriodRules& rules) {
    bool given = false;
    // The settings are applied in the order of the keys, not in that of the command line.
    for (const std::string& key : periods::RuleSettingKeys()) {
        if (options.Has(OptionOf(key))) {
            periods::ApplyRuleSetting(rules, key, options.Value(OptionOf(key)));
            given = true;
        }
    }
    return given;
}

bool NamesSavedRuleSet(const ParsedOptions& options, const std::string& fallbackSet) {
    return options.Value("--rules", fallbackSet) != periods::kDefaultRuleSetName;
}

ChosenRules ReadChosenRules(const ParsedOptions& options, const std::string& fallbackSet,
                            const store::BirthStore* births) {
    ChosenRules chosen;
    chosen.setName = options.Value("--rules", fallbackSet);
    if (chosen.setName != periods::kDefaultRuleSetName) {
        if (births == nullptr) {
            throw store::EStoreError(
                store::StoreProblem::UnknownRuleSet,
                "No rule set is named '" + chosen.setName + "'; the sets are default");
        }
        chosen.rules = births->GetRuleSet(chosen.setName);
    }
    // The copy tells a real change from an option that repeats what the set already holds: --year
    // 360 over the default rules keeps the plain name.
    const periods::PeriodRules ofSet = chosen.rules;
    if (ApplyRuleOptions(options, chosen.rules) && chosen.rules != ofSet) {
        chosen.setName += " (changed)";
    }
    return chosen;
}

}  // namespace kalvero::cli
