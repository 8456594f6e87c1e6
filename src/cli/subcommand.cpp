/*
 * Gives the commands a common frame for parsing, --help, error messages and exit codes. RunActions
 * picks an action by the first argument, splits off its positional argument and hands the rest to
 * RunSubcommand, whose try block surrounds both the parsing and the body. Bodies can therefore
 * report a wrong call by throwing UsageError instead of printing it themselves. ComponentDateStyle
 * changes settings shared by the process for as long as it lives.
 */
#include "cli/subcommand.h"

#include <exception>
#include <ostream>

#include "astro/module_settings.h"
#include "rtl/format_settings.h"

namespace kalvero::cli {

int RunSubcommand(const char* name, const std::vector<std::string>& args, const OptionTable& table,
                  const char* usage, CommandStreams streams,
                  const std::function<int(const ParsedOptions&)>& body) {
    try {
        // Parsing comes before the --help test, so an error thrown by it is reported even when
        // --help is given.
        const ParsedOptions options = ParseOptions(args, table);
        if (options.Has("--help")) {
            streams.out << usage;
            return kExitOk;
        }
        return body(options);
    } catch (const UsageError& error) {
        streams.err << name << ": " << error.what() << "\n\n" << usage;
        return kExitUsage;
    } catch (const std::exception& error) {
        streams.err << error.what() << '\n';
        return kExitFailure;
    }
}

SplitArguments SplitPositional(const std::vector<std::string>& args, const OptionTable& table) {
    SplitArguments split;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto known = table.find(arg);
        // Once the positional is found, a further plain argument goes to the options for the
        // parser to judge: "mine --year 360 extra" gives mine as positional and --year, 360, extra
        // as options.
        if (arg.rfind("--", 0) == 0 || split.positional) {
            split.options.push_back(arg);
            for (int k = 0; known != table.end() && k < known->second && i + 1 < args.size(); ++k) {
                split.options.push_back(args[++i]);
            }
        } else {
            split.positional = arg;
        }
    }
    return split;
}

int RunActions(const std::string& name, const std::vector<std::string>& args,
               const SubcommandActions& actions, const std::string& usage, CommandStreams streams) {
    if (args.empty() || args.front() == "--help" || args.front() == "-h") {
        (args.empty() ? streams.err : streams.out) << usage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    const auto action = actions.find(args.front());
    if (action == actions.end()) {
        streams.err << name << ": unknown action '" << args.front() << "'\n\n" << usage;
        return kExitUsage;
    }
    // The action's own table tells option values from the argument: in "save --rules base mine",
    // --rules takes base, so mine is the name.
    const SplitArguments split = SplitPositional(
        std::vector<std::string>(args.begin() + 1, args.end()), action->second.options);
    return RunSubcommand(
        (name + " " + args.front()).c_str(), split.options, action->second.options, usage.c_str(),
        streams, [&](const ParsedOptions& options) {
            // This is checked in the body so that --help still wins and the message starts with
            // both names, as in "rules list: ".
            if (split.positional && !action->second.takesArgument) {
                throw UsageError("unexpected argument '" + *split.positional + "'");
            }
            return action->second.body(options, split.positional);
        });
}

std::string RequiredValue(const ParsedOptions& options, const std::string& name) {
    if (!options.Has(name)) {
        throw UsageError("option " + name + " is required");
    }
    return options.Value(name);
}

calendar::DateStyle ParseStyleOption(const std::string& text) {
    if (const auto style = calendar::DateStyleNamed(text)) {
        return *style;
    }
    throw UsageError("--style must be american, european or scientific, not '" + text + "'");
}

// The old values are saved in the initialiser list, before the body overwrites them.
ComponentDateStyle::ComponentDateStyle(calendar::DateStyle style)
    : savedOrder_(astro::GetDateStyle()),
      savedShortDateFormat_(rtl::formatSettings().shortDateFormat) {
    astro::SetDateStyle(style);
    rtl::formatSettings().shortDateFormat = calendar::ShortDateFormat(style);
}

ComponentDateStyle::~ComponentDateStyle() {
    astro::SetDateStyle(savedOrder_);
    rtl::formatSettings().shortDateFormat = savedShortDateFormat_;
}

}  // namespace kalvero::cli
