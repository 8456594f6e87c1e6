#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvero::app {

// What the window program was asked on its command line. Options it does not know (Qt's own,
// such as -platform or -style) are left to Qt.
struct ProgramArguments {
    bool help = false;
    bool version = false;
    std::optional<std::string> db;  // --db PATH: the births file to use
    std::string error;              // a wrong call, such as --db without a path
};

ProgramArguments ReadProgramArguments(const std::vector<std::string>& args);

// The text --help prints.
extern const char* const kProgramUsage;

}  // namespace kalvero::app
