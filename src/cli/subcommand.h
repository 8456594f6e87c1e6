#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_style.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace kalvero::cli {

// Reads the options and answers --help; otherwise runs the body. A wrong call prints
// "NAME: reason" and the usage to the error stream (exit 2); any other error prints its message
// (exit 1).
int RunSubcommand(const char* name, const std::vector<std::string>& args, const OptionTable& table,
                  const char* usage, CommandStreams streams,
                  const std::function<int(const ParsedOptions&)>& body);

// The first argument that is neither an option nor an option's value, and the others.
struct SplitArguments {
    std::optional<std::string> positional;
    std::vector<std::string> options;
};
SplitArguments SplitPositional(const std::vector<std::string>& args, const OptionTable& table);

// One action of a command of actions ("births add ...", "rules save NAME ..."): its body, given
// the options and the argument after the action (an id, a file or a name) when there is one.
struct SubcommandAction {
    std::function<int(const ParsedOptions&, const std::optional<std::string>&)> body;
    OptionTable options;
    bool takesArgument = false;
};
using SubcommandActions = std::map<std::string, SubcommandAction>;

// The body of an action that is a member function of `runner` (which must outlive it).
template <typename Runner>
auto ActionOf(const Runner& runner,
              int (Runner::*member)(const ParsedOptions&, const std::optional<std::string>&)
                  const) {
    return [&runner, member](const ParsedOptions& options,
                             const std::optional<std::string>& argument) {
        return (runner.*member)(options, argument);
    };
}

// Runs "NAME ACTION [ARGUMENT] [OPTIONS]" as RunSubcommand runs one: no arguments print the
// usage (exit 2), --help prints it (exit 0); an unknown action, or an argument the action does
// not take, is a wrong call.
int RunActions(const std::string& name, const std::vector<std::string>& args,
               const SubcommandActions& actions, const std::string& usage, CommandStreams streams);

// The value of an option that must be given.
std::string RequiredValue(const ParsedOptions& options, const std::string& name);

// The date style of the --style option: "american", "european" or "scientific"; anything else
// is a wrong call.
calendar::DateStyle ParseStyleOption(const std::string& text);

// While it lives, the component's date order and the short date format follow a date style,
// as the window keeps them; both are put back when it ends, since they are shared by the process.
class ComponentDateStyle {
  public:
    explicit ComponentDateStyle(calendar::DateStyle style);
    ~ComponentDateStyle();
    ComponentDateStyle(const ComponentDateStyle&) = delete;
    ComponentDateStyle& operator=(const ComponentDateStyle&) = delete;

  private:
    calendar::DateStyle savedOrder_;
    std::string savedShortDateFormat_;
};

}  // namespace kalvero::cli
