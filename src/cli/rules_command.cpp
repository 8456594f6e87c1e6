// kalvero-cli rules: the named sets of the rules of the technique in the births file.

#include <map>
#include <memory>
#include <ostream>

#include "cli/births_command.h"
#include "cli/births_periods.h"
#include "cli/rule_options.h"
#include "cli/subcommand.h"
#include "periods/rule_choices.h"
#include "store/birth_store.h"
#include "store/store_location.h"

namespace kalvero::cli {

namespace {

constexpr const char* kRulesUsage =
    "usage: kalvero-cli rules ACTION [OPTIONS]\n"
    "\n"
    "Named sets of the rules of the technique, kept in the births file (--db PATH, else the\n"
    "KALVERO_DB environment variable, else the usual file). The built-in set \"default\" holds\n"
    "the default rules and cannot be changed or removed.\n"
    "\n"
    "  rules list                 the sets, \"default\" first\n"
    "  rules show NAME            each rule of the set, its choice and the choice's source\n"
    "  rules save NAME [--rules BASE] [RULE OPTIONS]\n"
    "                             saves the set: the rules of BASE (default: \"default\") with\n"
    "                             the rule options over them; replaces a set of that name\n"
    "  rules remove NAME          removes a set that no saved birth names\n"
    "\n"
    "Rule options:\n";

constexpr const char* kRulesUsageEnd =
    "\n"
    "Every action takes --db PATH. Errors are written to standard error; the exit code is\n"
    "then 1 (bad input, unknown set or choice) or 2 (bad call).\n";

// The help is joined at run time because its middle part is built from the rule descriptions.
std::string Usage() {
    return std::string(kRulesUsage) + RuleOptionsUsage() + kRulesUsageEnd;
}

// The takesArgument flag of an action permits an argument but does not demand one, so a missing
// name is caught here and ends in exit code 2.
std::string SetName(const std::optional<std::string>& name) {
    if (!name) {
        throw UsageError("the name of a rule set is missing");
    }
    return *name;
}

// Holds what the actions share and gives each of them the same signature, which ActionOf needs to
// turn a member into an action's body. Each action opens the births file for itself.
class RulesAction {
  public:
    RulesAction(const BirthsContext& context, CommandStreams streams)
        : context_(context), streams_(streams) {}

    // The built-in name is written here and the names from the births file follow it. The second
    // parameter is unnamed because list takes no argument; it is there for the common signature.
    int List(const ParsedOptions& options, const std::optional<std::string>&) const {
        streams_.out << periods::kDefaultRuleSetName << '\n';
        for (const std::string& name : Open(options)->RuleSetNames()) {
            streams_.out << name << '\n';
        }
        return kExitOk;
    }

    int Show(const ParsedOptions& options, const std::optional<std::string>& name) const {
        const periods::PeriodRules rules = Open(options)->GetRuleSet(SetName(name));
        const std::vector<periods::RuleDescription>& descriptions = periods::RuleDescriptions();
        for (std::size_t rule = 0; rule < descriptions.size(); ++rule) {
            // This is the position of the set's choice in the description's list. Position 0 is
            // the entry that RuleOptionsUsage prints as the default, so any other position gets
            // the mark at the end of the line.
            const std::size_t chosen = periods::ChosenIndex(rules, rule);
            const periods::RuleChoice& choice = descriptions[rule].choices[chosen];
            streams_.out << descriptions[rule].title << ": " << choice.label << " (" << choice.note
                         << ")" << (chosen == 0 ? "" : " [not the default]") << '\n';
        }
        return kExitOk;
    }

    int Save(const ParsedOptions& options, const std::optional<std::string>& name) const {
        // The name is checked first, so a call without one fails before the births file is opened.
        const std::string setName = SetName(name);
        const auto births = Open(options);
        const ChosenRules chosen =
            ReadChosenRules(options, std::string(periods::kDefaultRuleSetName), births.get());
        // Only the rules are stored, under the name given as argument; chosen.setName, which may
        // read "default (changed)", is left aside. For "save mine --year 365.25" the base is the
        // default set.
        births->SaveRuleSet(setName, chosen.rules);
        return kExitOk;
    }

    int Remove(const ParsedOptions& options, const std::optional<std::string>& name) const {
        Open(options)->RemoveRuleSet(SetName(name));
        return kExitOk;
    }

  private:
    std::unique_ptr<store::BirthStore> Open(const ParsedOptions& options) const {
        return OpenBirthsFile(options, context_.environmentDb, context_.clock, streams_.err);
    }

    const BirthsContext& context_;
    CommandStreams streams_;
};

SubcommandActions Actions(const RulesAction& runner) {
    // The bodies made here keep a reference to the runner, so the returned map must not be used
    // after the runner is gone.
    const auto bind = [&runner](auto member) { return ActionOf(runner, member); };
    // The tables need --help, since RunSubcommand looks for it among the parsed options.
    const OptionTable plain = {{"--db", 1}, {"--help", 0}};
    OptionTable withRules = plain;
    // Only save gets the rule options; the other actions keep the plain table.
    AddRuleOptions(withRules);
    return {
        {"list", {bind(&RulesAction::List), plain, false}},
        {"show", {bind(&RulesAction::Show), plain, true}},
        {"save", {bind(&RulesAction::Save), withRules, true}},
        {"remove", {bind(&RulesAction::Remove), plain, true}},
    };
}

}  // namespace

int RunRulesCommand(const std::vector<std::string>& args, CommandStreams streams,
                    const BirthsContext& context) {
    // The runner is a named local because the actions refer to it until RunActions returns.
    const RulesAction runner(context, streams);
    return RunActions("rules", args, Actions(runner), Usage(), streams);
}

}  // namespace kalvero::cli
