/*
 * Turns a subcommand's arguments into a map from option name to values, held to that subcommand's
 * table. ParseOptions fills the map once; the other methods only read it. Telling an absent option
 * from a switch is left to Has, because Value gives the fallback for both.
 */
#include "cli/options.h"

namespace kalvero::cli {

bool ParsedOptions::Has(const std::string& name) const {
    return given_.count(name) != 0;
}

std::string ParsedOptions::Value(const std::string& name, const std::string& fallback) const {
    const auto found = given_.find(name);
    if (found == given_.end() || found->second.empty()) {
        return fallback;
    }
    return found->second.front();
}

const std::vector<std::string>& ParsedOptions::Values(const std::string& name) const {
    // Static, so the reference returned for an option that was not given stays valid.
    static const std::vector<std::string> none;
    const auto found = given_.find(name);
    return found == given_.end() ? none : found->second;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const OptionTable& table) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::vector<std::string> values;
        const auto equals = name.find('=');
        // Only the first equals sign splits, so --name=a=b gives the value a=b. An argument
        // without leading dashes is not split and fails the lookup whole.
        const bool inlineValue = name.rfind("--", 0) == 0 && equals != std::string::npos;
        if (inlineValue) {
            values.push_back(name.substr(equals + 1));
            name.resize(equals);
        }
        const auto known = table.find(name);
        if (known == table.end()) {
            throw UsageError("unknown option " + name);
        }
        if (parsed.Has(name)) {
            throw UsageError("option " + name + " is given twice");
        }
        const auto wanted = static_cast<std::size_t>(known->second);
        if (inlineValue && wanted != 1) {
            throw UsageError("option " + name + " takes " + std::to_string(wanted) + " values");
        }
        while (values.size() < wanted) {
            // Takes the next argument whatever it looks like, which lets --date -99-2-24 through.
            if (++i >= args.size()) {
                throw UsageError("option " + name + " needs " + std::to_string(wanted) +
                                 (wanted == 1 ? " value" : " values"));
            }
            values.push_back(args[i]);
        }
        // A switch is stored with an empty list, which is what makes Has true for it.
        parsed.given_[name] = std::move(values);
    }
    return parsed;
}

}  // namespace kalvero::cli
