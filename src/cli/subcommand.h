#pragma once

#include <cstdint>
#include <functional>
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
