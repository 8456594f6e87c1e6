/*
 * Reads the command line in one pass, leaving unknown options unreported. An error ends the pass
 * at once, so later arguments stay unread and callers should look at `error` before using the
 * other members.
 */
#include "app/program_arguments.h"

namespace kalvero::app {

const char* const kProgramUsage =
    "usage: kalvero [--db PATH]\n"
    "\n"
    "Opens the Kalvero window. The command-line tool is kalvero-cli.\n"
    "\n"
    "  --db PATH    the births file to use (made when it does not exist); else the file\n"
    "               chosen in the window, else the KALVERO_DB environment variable, else\n"
    "               births.sqlite in the application-data folder\n"
    "  --help       this text\n"
    "  --version    the version of Kalvero\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are passed on to Qt.\n";

ProgramArguments ReadProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments read;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            read.help = true;
        } else if (arg == "--version") {
            read.version = true;
        } else if (arg == "--db") {
            // The bounds test comes first, so args[i + 1] is not read when --db is the last
            // argument.
            if (i + 1 == args.size() || args[i + 1].empty()) {
                read.error = "option --db needs the path of a births file";
                return read;
            }
            // The increment steps over the path, so it is not read as an option itself. A later
            // --db replaces an earlier one.
            read.db = args[++i];
        } else if (arg.rfind("--db=", 0) == 0) {
            // "--db=" is five characters long, so "--db=my.sqlite" gives "my.sqlite".
            read.db = arg.substr(5);
            if (read.db->empty()) {
                read.error = "option --db needs the path of a births file";
                return read;
            }
        }
    }
    return read;
}

}  // namespace kalvero::app
