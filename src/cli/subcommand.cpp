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
